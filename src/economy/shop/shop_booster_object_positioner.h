#pragma once

#include <array>

#include "economy/purchases/iap_item_type.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "views/shop_text_item.h"

namespace belay::economy {

// Makes a tile for each of a product's boosters, in up to three rows; for cards with no fixed slots.
class ShopBoosterObjectPositioner : public Component {
 public:
  struct Measures {
    float height = 0;
    float horizontalSpacing = 0;
    // Of the column, beside the heart.
    float offset = 0;
  };

  Handle<Node> column;
  std::array<Handle<StackLayout>, 3> rows;
  // Must add a ShopBoosterItem, and may give it a ShopTextItem and a ShopTextItemPositioner for its amount. It is told
  // how many tiles stand in the first row.
  std::function<void(Node& row, int across)> addTile;
  // Entry k is for k + 1 rows.
  std::array<Measures, 3> measures;
  std::array<Measures, 3> measuresWithHeart;
  // Both optional.
  Handle<Node> heartAndPlusParent;
  Handle<views::ShopTextItem> coinShopTextItem;

  void Prepare(IAPItemType type);
  // No rows for more than nine.
  static std::vector<int> TilesPerRow(int count, bool heart);
};

}  // namespace belay::economy
