#pragma once

#include "framework/inventory/reward_data.h"
#include "meta/presentation/tooltip_view.h"

namespace belay::meta {

// What a chest or a rank holds.
class RewardTooltip {
 public:
  // Centred above the caller.
  static void ShowTooltip(Node& caller, const std::vector<RewardData>& rewards, float verticalOffset = 50,
                          int sortingOrder = 100);
  static void ShowTooltip(Node& caller, const std::vector<RewardData>& rewards, const TooltipPlacement& placement);
};

class MultiplierTooltip {
 public:
  // The length is in seconds.
  static void ShowTooltip(Node& caller, int multiplierLength, const TooltipPlacement& placement = {});
};

class TimeLimitedBoosterTooltip {
 public:
  static void ShowTooltip(Node& caller, const TooltipPlacement& placement = {});
};

}  // namespace belay::meta
