#pragma once

#include <string>
#include "framework/inventory/reward_data.h"

namespace belay::meta {

class SpriteLibraryHelper {
 public:
  static std::string GetSprite(InventoryItemType type) {
    if (type == InventoryItemType::Booster1) return "items/booster_1";
    return type == InventoryItemType::Booster2 ? "items/booster_2" : "items/currency_1";
  }
};

}  // namespace belay::meta
