/*
 * Builds the coin counter as a button that is also a target for coin rewards. The label carries
 * the inventory tracker, while the reward target and its "Hit" animation sit on the button's node.
 */
#include "meta/widgets/coin_bar.h"

#include "framework/inventory/inventory_tracker.h"
#include "meta/presentation/reward_target.h"
#include "ui_kit/kit.h"

namespace belay::meta {

using namespace ui_kit;

VanuButton& AddCoinBar(Node& parent, Vec2 size) {
  VanuButton& button = AddBlankButton(parent, "CoinBar", size);
  Text& label = AddCounter(FaceOf(button), "items/currency_1", "", size);
  label.GetNode().Named("Coins").Add<InventoryTracker>(InventoryItemType::Currency1);

  // Depends on AddCounter naming its icon node "Icon": the result is dereferenced unchecked, so a
  // rename there breaks this.
  Node& icon = *PlateOf(label).Find("Icon");
  Particles& sparkles = AddSparkleBurst(icon, 110);
  auto& target = button.GetNode().Add<CoinBarRewardTarget>(RewardTargetType::CoinBar);
  target.AddRect(icon, {InventoryItemType::Currency1});
  // Punches the number and throws three sparkles from the icon as the punch starts.
  target.targetAnimation = button.GetNode().Add<Animator>().Add(
      Punch(label.GetNode(), 1.12f).At(0, [&sparkles] { sparkles.Emit(3); }).Named("Hit"));
  return button;
}

}  // namespace belay::meta
