#include "economy/rewards/daily_reward_helper.h"

#include <algorithm>
#include <utility>

#include "config/config_system.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy {
namespace {

// A claim stamped later than today was made with the clock ahead, and is read as today's from now on: it must not
// keep the reward from the player for as long as the clock was wrong.
int LastClaimDay() {
  const int today = DateTimeUtils::GetDayUTC();
  if (PersistenceManager::Get(DailyRewardHelper::PersistedTypes::LastClaimDate) > today) {
    PersistenceManager::Set(DailyRewardHelper::PersistedTypes::LastClaimDate, today);
  }
  return PersistenceManager::Get(DailyRewardHelper::PersistedTypes::LastClaimDate);
}

}  // namespace

bool DailyRewardHelper::ShouldGetDailyReward() {
  return gameplay::LevelHelper::GetLevelIndex() >= MIN_LEVEL && LastClaimDay() < DateTimeUtils::GetDayUTC();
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
