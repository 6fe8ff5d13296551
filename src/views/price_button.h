#pragma once

#include "economy/shop/shop_item.h"

namespace belay::views {

// A green button whose label is a price, once prepared.
economy::ShopItemButton& AddPriceButton(Node& parent, Vec2 size = {340, 140}, std::string name = "Buy");

}  // namespace belay::views
