/*
 * Makes a kit button with a placeholder label and marks it as one that spends.
 */
#include "views/price_button.h"

#include "ui_kit/kit.h"

namespace belay::views {

VanuButton& AddPriceButton(Node& parent, Vec2 size, std::string name) {
  VanuButton& button = ui_kit::AddButton(parent, std::move(name), {.text = "---", .size = size});
  button.spends = true;
  return button;
}

}  // namespace belay::views
