/*
 * Lays out a product's boosters in lines, with sizes chosen by how many there are and whether
 * unlimited lives come with them. Other kinds of reward are filtered out first, then the items are
 * filled in order and unneeded lines are switched off.
 */
#include "economy/shop/shop_booster_layout.h"

#include "engine/scene/node.h"
#include "framework/inventory/inventory_helper.h"
#include "meta/presentation/sprite_library_helper.h"

namespace belay::economy {

void ShopBoosterItem::Prepare(const RewardData& reward) {
  image->SetSprite(meta::SpriteLibraryHelper::GetSprite(reward.Type));
  if (amountText) amountText->SetText(fmt::format("x{}", reward.Amount));
}

void ShopBoosterLayout::Prepare(const std::vector<RewardData>& rewards) {
  std::vector<RewardData> boosters = rewards;
  std::erase_if(boosters, [](const RewardData& each) { return !InventoryHelper::IsBoosterType(each.Type); });
  const bool life = std::ranges::count(rewards, InventoryItemType::UnlimitedLifeTimed, &RewardData::Type) > 0;
  if (unlimitedLifeContainer) unlimitedLifeContainer->SetActive(life);
  // The tables are indexed by count less one, so three boosters use entry 2. Without the check, an
  // empty list would wrap to a huge index, and at() throws for a count the table does not cover.
  if (!boosters.empty()) life ? Apply(sizesWithLife.at(boosters.size() - 1)) : Apply(sizes.at(boosters.size() - 1));

  int lastLine = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].item->GetNode().SetActive(i < boosters.size());
    if (i >= boosters.size()) continue;
    items[i].item->Prepare(boosters[i]);
    lastLine = std::max(lastLine, items[i].lineIndex);
  }
  for (int i = 0; i < std::ssize(horizontalLayoutGroups); ++i)
    horizontalLayoutGroups[i]->GetNode().SetActive(i <= lastLine);
}

void ShopBoosterLayout::Apply(const Size& size) {
  verticalLayoutGroup->GetNode().Sized(size.column);
  verticalLayoutGroup->spacing = size.verticalSpacing;
  for (const auto& row : horizontalLayoutGroups) row->spacing = size.horizontalSpacing;
}

void ShopBoosterLayout::Apply(const SizeWithLife& size) {
  Apply(size.boosters);
  lifeLayoutGroup->GetNode().Sized(size.life);
  lifeLayoutGroup->spacing = size.lifeSpacing;
}

}  // namespace belay::economy
