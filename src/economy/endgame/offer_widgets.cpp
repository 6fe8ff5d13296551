#include "economy/endgame/offer_widgets.h"

#include "framework/inventory/inventory_tracker.h"
#include "framework/scenes/scene_handler.h"
#include "ui_kit/kit.h"

namespace belay::economy {

using namespace ui_kit;

CoinButton AddCoinButton(Node& parent, std::string name, Vec2 size) {
  VanuButton& button = AddButton(parent, std::move(name), {.size = size});
  button.spends = true;
  Text& offer = LabelOf(button);
  const float rise = offer.GetNode().position.y;
  offer.GetNode().At(size.x * -0.21f, rise).sizeDelta.x = size.x * 0.46f;
  Node& cost = AddRow(FaceOf(button), 10).At(size.x * 0.24f, rise);
  AddImage(cost, "items/currency_1", Vec2(size.y * 0.5f));
  return {button, offer, AddText(cost, "", offer.style, {0, size.y * 0.6f})};
}

void AddCoinBalance(Node& screen) {
  if (SceneHandler::GetCurrentScene() != SceneType::Game) return;
  // Exactly over the level's own coin bar, which the dimmer darkens, so that no second one shows around it.
  Text& coins = AddCounter(AddSafeArea(screen), "items/currency_1", "", {270, 92});
  PlateOf(coins).Docked(kTopLeft, 52, -90);
  coins.GetNode().Add<InventoryTracker>(InventoryItemType::Currency1);
}

}  // namespace belay::economy
