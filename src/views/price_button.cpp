#include "views/price_button.h"

#include "ui_kit/kit.h"

namespace belay::views {

economy::ShopItemButton& AddPriceButton(Node& parent, Vec2 size, std::string name) {
  VanuButton& button = ui_kit::AddButton(parent, std::move(name), {.text = "---", .size = size});
  button.spends = true;
  return button.GetNode().Add<economy::ShopItemButton>();
}

}  // namespace belay::views
