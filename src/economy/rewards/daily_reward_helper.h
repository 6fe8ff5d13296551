#pragma once

#include "framework/inventory/reward_data.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::economy {

struct DailyRewardItemData {
  int day = 0;
  bool isGiftBox = false;
  RewardData reward;
  BELAY_RECORD(day, isGiftBox, reward);
};

struct DailyRewardData {
  std::vector<DailyRewardItemData> data;
  BELAY_RECORD(data);
};

// One reward in a UTC day, from a calendar that moves on only by claims.
class DailyRewardHelper {
 public:
  static constexpr int MIN_LEVEL = 7;
  static constexpr int kDays = 7;

  struct PersistedTypes {
    static constexpr PersistedItem<int> LastClaimDate{"DailyRewardLastClaimDate", 0};
    static constexpr PersistedItem<int> LastClaimedIndex{"LastClaimedDailyRewardIndex", -1};
  };

  // Keeps a claim made with the clock ahead from holding the reward back once the clock is put right.
  static void Init();
  static bool ShouldGetDailyReward();
  // From 0.
  static int GetDailyRewardDayToClaim();
  static void OnClaim(int rewardIndex);
  // Empty, and logged, when the calendar is missing or short.
  static const std::vector<DailyRewardItemData>& GetDailyRewardItems();
};

}  // namespace belay::economy
