#pragma once

#include <vector>
#include "engine/scene/node.h"
#include "framework/inventory/reward_data.h"

namespace belay::meta {

class RewardTooltip {
 public:
  // Centred above the caller.
  static void ShowTooltip(Node& /*caller*/, const std::vector<RewardData>& /*rewards*/, float /*verticalOffset*/ = 50,
                          int /*sortingOrder*/ = 100) {}
};

}  // namespace belay::meta
