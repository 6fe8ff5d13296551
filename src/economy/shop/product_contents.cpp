#include "economy/shop/product_contents.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace belay::economy {
namespace {

// A product of many kinds of goods shrinks, and never grows, to stay within its frame, with as much room beside them as
// between them. A frame that is sized by what it holds, or has no size of its own, sets no bound.
void ShrinkToFit(Node& line) {
  if (line.Parent()->Get<LayoutGroup>()) return;
  UpdateLayout(line);
  const Vec2 room = line.Parent()->Size() - Vec2(2 * line.Get<StackLayout>()->spacing, 0);
  float scale = 1;
  for (int axis : {0, 1}) {
    if (room[axis] > 0 && line.sizeDelta[axis] > room[axis]) scale = std::min(scale, room[axis] / line.sizeDelta[axis]);
  }
  line.scale = Vec2(scale);
}

}  // namespace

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
  if (line) ShrinkToFit(*line);
}

}  // namespace belay::economy
