#pragma once

#include "engine/core/resources.h"
#include "framework/inventory/reward_data.h"
#include "gameplay/boosters/booster_types.h"

namespace belay::gameplay {

struct BoosterData {
  gameplay::BoosterType BoosterType{};
  framework::InventoryItemType InventoryItemType{};
  // Counted in seconds. While any are left, the first use in each level is free.
  framework::InventoryItemType TimedInventoryItemType{};
  int OpenLevel = std::numeric_limits<int>::max();
  BoosterPurchaseType PurchaseType = BoosterPurchaseType::Coin;
  int CurrencyPrice = 0;
  bool InGamePurchaseEnabled = false;
  BELAY_RECORD(BoosterType, InventoryItemType, TimedInventoryItemType, OpenLevel, PurchaseType, CurrencyPrice,
               InGamePurchaseEnabled);

  // A booster whose data is damaged stays locked.
  static BoosterData Load(gameplay::BoosterType type) {
    return Resources::Load<BoosterData>("Boosters/" + EnumName(type)).value_or(BoosterData{.BoosterType = type});
  }

  bool IsSoldForCoins() const { return InGamePurchaseEnabled && PurchaseType == BoosterPurchaseType::Coin; }
};

}  // namespace belay::gameplay
