#pragma once

#include "engine/core/event.h"
#include "framework/inventory/reward_data.h"

namespace belay::economy {

struct FreeChestRewardData {
  std::vector<RewardData> rewards;
  BELAY_RECORD(rewards);
};

struct FreeChestData {
  std::vector<FreeChestRewardData> rewardData;
  BELAY_RECORD(rewardData);
};

// The shop's chest: free once, then one for an ad every six hours of the local clock.
class FreeChestHelper {
 public:
  static constexpr int FREE_CHEST_REFRESH_SECONDS = 21600;

  static int OPEN_LEVEL();
  static bool IsEnabled();
  static bool IsEntryLevelPassed();
  static bool CanGetFreeChest() { return IsEntryLevelPassed() && GetSecondsLeftToClaim() <= 0; }
  static bool IsNotificationAvailable() { return CanGetFreeChest(); }
  static int GetSecondsLeftToClaim();

  static FreeChestData GetData();
  static int GetNextClaimIndex();
  static std::vector<RewardData> GetCurrentRewards();

  // Moves on to the next reward set, and starts the wait unless the claim was the free one.
  static void OnClaim(bool isFree);
  static inline constinit Event<> ClaimEvent;
};

}  // namespace belay::economy
