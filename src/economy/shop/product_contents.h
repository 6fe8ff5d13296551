#pragma once

#include "economy/shop/shop_booster_layout.h"
#include "views/shop_text_item.h"

namespace belay::economy {

// Where a row or an offer shows what its product grants. Every part is optional, and its node is switched off when
// the product has none of that kind.
struct ProductContents {
  Handle<ShopBoosterLayout> shopBoosterLayout;
  Handle<views::ShopTextItem> coinText;
  Handle<views::ShopTextItem> lifeText;
  Handle<views::ShopTextItem> ticketText;
  Handle<Node> noAds;
  // The line that holds them all, when it shrinks to stay within its frame.
  Handle<Node> line;

  void Show(const std::vector<RewardData>& rewards) const;
};

}  // namespace belay::economy
