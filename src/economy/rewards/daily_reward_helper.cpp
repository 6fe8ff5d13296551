#include "economy/rewards/daily_reward_helper.h"

#include <algorithm>
#include <utility>

#include "config/config_system.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "framework/services/timer_helper.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy {
namespace {

using Claimed = DailyRewardHelper::PersistedTypes;

// A claim stamped later than today was made with the clock ahead. Read as today's from the moment the clock is seen
// behind it, it keeps the reward from the player until tomorrow, and no longer however far ahead the clock was.
void ReadAClaimAheadAsToday() {
  const int today = DateTimeUtils::GetDayUTC();
  if (PersistenceManager::Get(Claimed::LastClaimDate) > today) PersistenceManager::Set(Claimed::LastClaimDate, today);
}

}  // namespace

void DailyRewardHelper::Init() { TimerHelper::RegisterToTimer(kForever, ReadAClaimAheadAsToday); }

bool DailyRewardHelper::ShouldGetDailyReward() {
  ReadAClaimAheadAsToday();
  return gameplay::LevelHelper::GetLevelIndex() >= MIN_LEVEL &&
         PersistenceManager::Get(PersistedTypes::LastClaimDate) < DateTimeUtils::GetDayUTC();
}

int DailyRewardHelper::GetDailyRewardDayToClaim() {
  return (std::clamp(PersistenceManager::Get(PersistedTypes::LastClaimedIndex), -1, kDays - 1) + 1) % kDays;
}

void DailyRewardHelper::OnClaim(int rewardIndex) {
  PersistenceManager::Set(PersistedTypes::LastClaimDate, DateTimeUtils::GetDayUTC());
  PersistenceManager::Set(PersistedTypes::LastClaimedIndex, rewardIndex);
}

const std::vector<DailyRewardItemData>& DailyRewardHelper::GetDailyRewardItems() {
  static std::optional<int> cachedVersion;
  static DailyRewardData calendar;
  const int version = ConfigSystem::GetInt(ConfigKey::DailyRewardJson);
  if (std::exchange(cachedVersion, version) == version) return calendar.data;

  const std::string path = fmt::format("EventData/DailyReward{}", version);
  calendar = Resources::Load<DailyRewardData>(path).value_or(DailyRewardData{});
  if (std::ssize(calendar.data) < kDays) {
    Log::Error("{} does not hold {} days", path, kDays);
    calendar = {};
  }
  return calendar.data;
}

}  // namespace belay::economy
