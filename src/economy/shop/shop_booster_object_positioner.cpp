/*
 * Turns a product's rewards into a block of booster tiles. Prepare keeps just the boosters, asks
 * TilesPerRow how to split them, makes empty tiles through addTile, then fills them in reward
 * order and lays out the column. The column, rows and addTile must be set before Prepare runs.
 */
#include "economy/shop/shop_booster_object_positioner.h"

#include "economy/purchases/iap_helper.h"
#include "economy/shop/product_contents.h"
#include "economy/shop/shop_text_item_positioner.h"
#include "framework/inventory/inventory_helper.h"

namespace belay::economy {

std::vector<int> ShopBoosterObjectPositioner::TilesPerRow(int count, bool heart) {
  if (count < 1 || count > 9) return {};
  // Seven boosters without a heart may stand 4 across, so (7 + 3) / 4 gives 2 rows, of 4 and 3.
  // With a heart it is 3 across, which gives rows of 3, 2 and 2.
  const int mostAcross = heart ? (count <= 4 ? 2 : 3) : (count <= 6 || count == 9 ? 3 : 4);
  const int rowCount = (count + mostAcross - 1) / mostAcross;
  std::vector<int> tiles(rowCount, count / rowCount);
  for (int i = 0; i < count % rowCount; ++i) ++tiles[i];
  return tiles;
}

void ShopBoosterObjectPositioner::Prepare(IAPItemType type) {
  const IAPDataItem& product = IAPHelper::RequireItem(type);
  std::vector<RewardData> boosters = product.Rewards;
  std::erase_if(boosters, [](const RewardData& each) { return !InventoryHelper::IsBoosterType(each.Type); });
  const bool heart = product.Grants(InventoryItemType::Life);
  if (heartAndPlusParent) heartAndPlusParent->SetActive(heart);
  ProductContents{.coinText = coinShopTextItem}.Show(product.Rewards);

  for (const auto& row : rows) row->GetNode().DestroyChildren();
  const std::vector<int> tiles = TilesPerRow(static_cast<int>(boosters.size()), heart);
  if (tiles.empty()) return;
  const Measures& fit = (heart ? measuresWithHeart : measures)[tiles.size() - 1];
  for (size_t line = 0; line < tiles.size(); ++line) {
    rows[line]->GetNode().SetActive(true);
    rows[line]->spacing = fit.horizontalSpacing;
    // Each tile is told the first row's count, the largest, so a size taken from it is the same in
    // shorter rows.
    for (int i = 0; i < tiles[line]; ++i) addTile(rows[line]->GetNode(), tiles[0]);
  }
  column->sizeDelta.y = fit.height;
  if (heart) column->position.x = fit.offset;

  for (ShopTextItemPositioner* label : column->GetAllInChildren<ShopTextItemPositioner>()) label->UpdateVisuals();
  auto booster = boosters.begin();
  for (ShopBoosterItem* tile : column->GetAllInChildren<ShopBoosterItem>()) {
    // The iterator stays in range as long as addTile adds one ShopBoosterItem a call.
    tile->Prepare(*booster);
    if (views::ShopTextItem* amount = tile->GetNode().Get<views::ShopTextItem>()) amount->UpdateVisuals(*booster);
    ++booster;
  }
  UpdateLayout(*column);
}

}  // namespace belay::economy
