#pragma once

#include "framework/inventory/reward_data.h"
#include "views/tooltip_view.h"

namespace belay::meta {

// What a chest or a rank holds.
class RewardTooltip {
 public:
  // Centred above the caller.
  static void ShowTooltip(Node& caller, const std::vector<RewardData>& rewards, float verticalOffset = 50,
                          int sortingOrder = 100);
  static void ShowTooltip(Node& caller, const std::vector<RewardData>& rewards,
                          const views::TooltipPlacement& placement);
};

class MultiplierTooltip {
 public:
  // The length is in seconds.
  static void ShowTooltip(Node& caller, int multiplierLength, const views::TooltipPlacement& placement = {});
};

class TimeLimitedBoosterTooltip {
 public:
  static void ShowTooltip(Node& caller, const views::TooltipPlacement& placement = {});
};

}  // namespace belay::meta
