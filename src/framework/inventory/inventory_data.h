#pragma once

#include "framework/inventory/reward_data.h"

namespace belay::inline framework {

// The slots of the number lists in analytics events.
BELAY_ENUM(AnalyticsMappingEnum, none, currency_1, currency_2, currency_3, booster_1, booster_2, booster_3, booster_4,
           Life, free_booster_1, free_booster_2, free_booster_3, free_booster_4, UnlimitedLifeTimed, no_ads,
           wheel_of_luck_ticket, skip_ad_ticket, x2_multiplier, pre_booster_1, pre_booster_2, pre_booster_3,
           pre_booster_1_timed, pre_booster_2_timed, pre_booster_3_timed);

// A row of the resource "InventoryData".
struct InventoryDataItem {
  InventoryItemType name{};
  int defaultValue = 0;
  // The count is seconds left.
  bool isTimed = false;
  AnalyticsMappingEnum mappingEnum{};
  bool isRestorable = false;
  // A sprite's name.
  std::string icon;
  BELAY_RECORD(name, defaultValue, isTimed, mappingEnum, isRestorable, icon);
};

const std::vector<InventoryDataItem>& InventoryDataItems();

}  // namespace belay::inline framework
