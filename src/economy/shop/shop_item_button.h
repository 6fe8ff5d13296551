#pragma once

#include <string>

#include "economy/purchases/iap_item_type.h"
#include "engine/scene/node.h"

namespace belay::inline framework {
class VanuButton;
}

namespace belay::economy {

// The shop's part of a price button, which is the views' own: any feature that sells through one prices it here.
// Writes a product's price into every text under a button, and again if the store answers later.
class ShopItemButton : public Component {
 public:
  void Prepare(IAPItemType type, const std::string& prefix = {}, const std::string& postfix = {});
  VanuButton& GetButton() const;
};

// A price button that shows the price of the product it is prepared with.
ShopItemButton& AddShopItemButton(Node& parent, Vec2 size = {340, 140}, std::string name = "Buy");

}  // namespace belay::economy
