/*
 * Tracks the shop's chest with two saved values, the index of the last claimed set and the time of
 * the last claim that was not free, and works out the rest from these, the config and the loaded
 * reward list. Read the current rewards before calling OnClaim, which moves the index on to the
 * next set.
 */
#include "economy/shop/free_chest_helper.h"

#include "config/config_system.h"
#include "engine/core/resources.h"
#include "framework/game_hooks.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/time/date_time_utils.h"

namespace belay::economy {
namespace {

constexpr PersistedItem<int> kLastIndex{"LastFreeChestIndex", -1};
constexpr PersistedItem<int64_t> kLastTime{"LastFreeChestTime", 0};

}  // namespace

int FreeChestHelper::OPEN_LEVEL() { return ConfigSystem::GetInt(ConfigKey::FreeChestOpenLevel); }

bool FreeChestHelper::IsEnabled() { return ConfigSystem::GetBool(ConfigKey::FreeChestEnabled); }

bool FreeChestHelper::IsEntryLevelPassed() { return Hooks().levelIndex() >= OPEN_LEVEL() && IsEnabled(); }

int FreeChestHelper::GetSecondsLeftToClaim() {
  // Zero or less means ready. With a claim at 1,000,000 and the clock at 1,010,000, 11,600 seconds
  // are left. The default time of 0 lies so far back that a new player has no wait.
  return static_cast<int>(std::max<int64_t>(PersistenceManager::Get(kLastTime), 0) -
                          DateTimeUtils::GetSecondsSinceEpochLocal() + FREE_CHEST_REFRESH_SECONDS);
}

FreeChestData FreeChestHelper::GetData() {
  return Resources::Load<FreeChestData>("EventData/FreeChest").value_or(FreeChestData{});
}

int FreeChestHelper::GetNextClaimIndex() {
  const int64_t count = std::ssize(GetData().rewardData);
  // Adds in 64 bits so that a huge saved index cannot overflow, and lifts negative results to 0.
  // With three sets, a saved 2 gives 3 % 3 = 0, the first again. An empty list returns 0 to avoid
  // dividing by zero.
  return count == 0 ? 0
                    : static_cast<int>(std::max<int64_t>(PersistenceManager::Get(kLastIndex) + int64_t{1}, 0) % count);
}

std::vector<RewardData> FreeChestHelper::GetCurrentRewards() {
  const FreeChestData data = GetData();
  return data.rewardData.empty() ? std::vector<RewardData>() : data.rewardData[GetNextClaimIndex()].rewards;
}

void FreeChestHelper::OnClaim(bool isFree) {
  PersistenceManager::Set(kLastIndex, GetNextClaimIndex());
  if (!isFree) PersistenceManager::Set(kLastTime, DateTimeUtils::GetSecondsSinceEpochLocal());
  // Raised after both values are saved, so listeners that query the helper see the new state.
  ClaimEvent.Raise();
}

}  // namespace belay::economy
