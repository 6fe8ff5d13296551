#pragma once

#include <string>
#include <vector>

#include "framework/inventory/reward_data.h"
#include "framework/screens/base_screen.h"
#include "meta/presentation/collectible_data.h"

namespace belay::competitions {

struct LeagueLevelSuccessScreenParameters : BaseScreenParameters {
  float _multiplierAmount = 1;
  // The level's coins: already in the inventory, with their display held back.
  RewardData _rewardData;
  // What else the level earned, after the multiplier.
  std::vector<meta::CollectibleData> _gainedCollectibles;
  std::string GameEndType;
};

}  // namespace belay::competitions
