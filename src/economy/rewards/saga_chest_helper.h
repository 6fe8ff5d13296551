#pragma once

#include "framework/inventory/reward_data.h"

namespace belay::economy {

struct SagaChestItemData {
  int level = 0;
  std::vector<RewardData> free_rewards;
  std::vector<RewardData> ad_rewards;
  BELAY_RECORD(level, free_rewards, ad_rewards);
};

struct SagaChestData {
  std::vector<SagaChestItemData> data;
  // The chests from this level on repeat, the first one `interval` levels after the last one listed.
  int loopStart = 0;
  int interval = 0;
  BELAY_RECORD(data, loopStart, interval);
};

class SagaChestHelper {
 public:
  // The chest that winning this main level opens; nothing for a level without one, or while chests are closed.
  static std::optional<SagaChestItemData> GetDataForLevel(int level);
};

}  // namespace belay::economy
