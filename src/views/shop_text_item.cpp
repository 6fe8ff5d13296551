/*
 * Formats a reward's amount into the label, with a leading "x" if asked for.
 */
#include "views/shop_text_item.h"

#include "framework/inventory/inventory_helper.h"

namespace belay::views {

void ShopTextItem::UpdateVisuals(const RewardData& reward) {
  // This form ignores isStartingWithX: an amount of 5 gives "x 5" with "Tickets" below.
  if (isSkipAdSpecialOffer) return text->SetText(fmt::format("x {}\nTickets", reward.Amount));
  text->SetText((isStartingWithX ? "x" : "") + InventoryHelper::GetAmountString(reward));
}

void ShopTextItem::UpdateVisualsForSpecialOffer(const RewardData& reward) {
  text->SetText((isStartingWithX ? "x" : "") + std::to_string(reward.Amount));
}

}  // namespace belay::views
