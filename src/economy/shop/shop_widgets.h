#pragma once

#include "economy/shop/shop_item.h"
#include "ui_kit/theme.h"

namespace belay::economy {

// What other screens may embed of the shop.

ShopBoosterItem& AddBoosterTile(Node& parent, float size);

// A row of all that a product can grant, with the coins under that picture. It is as high as `itemSize`.
ProductContents AddProductContents(Node& parent, std::string_view coinPicture, float itemSize);

struct BundleLook {
  std::string_view title;
  std::string_view coinPicture;
  ui_kit::Hue hue;
  // On a tag at the corner.
  std::string_view boast = {};
};

// Makes the item's node a card of that width: its product's contents above its name and price.
void DressAsBundle(ShopItem& item, const BundleLook& look, float width = ui_kit::kContentWidth);

// A card for one of the three end-game offers; prepare it with the same product.
EndGameSpecialOfferItem& AddEndGameOfferBanner(Node& parent, IAPItemType product);

// The menu's button, named "Shop".
Node& AddShopButton(Node& parent);

}  // namespace belay::economy
