#include "economy/shop/product_contents.h"

#include "engine/scene/node.h"

namespace belay::economy {

void ProductContents::Show(const std::vector<RewardData>& rewards) const {
  const auto showFirst = [&](const Handle<views::ShopTextItem>& item, InventoryItemType type) {
    if (!item) return;
    const auto reward = std::ranges::find(rewards, type, &RewardData::Type);
    item->GetNode().SetActive(reward != rewards.end());
    if (reward != rewards.end()) item->UpdateVisuals(*reward);
  };
  if (shopBoosterLayout) shopBoosterLayout->Prepare(rewards);
  showFirst(coinText, InventoryItemType::Currency1);
  showFirst(lifeText, InventoryItemType::UnlimitedLifeTimed);
  showFirst(ticketText, InventoryItemType::SkipAdTicket);
  if (noAds) noAds->SetActive(std::ranges::count(rewards, InventoryItemType::NoAds, &RewardData::Type) > 0);
}

}  // namespace belay::economy
