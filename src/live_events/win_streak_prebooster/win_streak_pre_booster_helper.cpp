/*
 * Keeps the pre-booster track's progress and turns it into rewards. Init hooks the track to game
 * events: a win adds one to the saved count, while a rejected end-game offer, a quit, a retry or a
 * normal game killed midway clears it. Readers go through GetProgressCount, where a tester's
 * override hides the saved count. The limits, rewards and visuals come from the event data that
 * the config selects.
 */
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"

#include "config/config_system.h"
#include "economy/endgame/fail_warning_helper.h"
#include "engine/core/resources.h"
#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/events/game_event_hub.h"
#include "gameplay/progress/level_helper.h"

namespace belay::live_events {
namespace {

using economy::PreBoosterType;
using Track = WinStreakPreBoosterHelper;

void OnLevelSuccess(Parameters&) {
  // Works on the saved count, not the overridden one, so an override is never written back as real
  // progress. At a maximum of 3, a win takes 2 to 3 and the next leaves it at 3.
  const int progress = Track::GetPersistedData().progressCount;
  if (Track::IsOpen() && progress < Track::GetMaxProgressCount()) Track::SetPersistedData({progress + 1});
}

// Asks for Enabled rather than IsOpen, so the open level plays no part in the warning.
bool HasProgressToLose() { return Track::Enabled() && Track::GetProgressCount() > 0; }

}  // namespace

void Track::Init() {
  using enum GameEventType;
  GameEventHubHelper::Register(kForever, LevelSuccess, {.distribute = OnLevelSuccess, .name = &kHubName});
  GameEventHubHelper::Register(kForever, {EndGameOfferRejected, Quit, LevelRetry},
                               {.distribute = [](Parameters&) { ResetProgress(); }, .name = &kHubName});
  economy::FailWarningHelper::AddFailWarningCheck(kWarningType, HasProgressToLose, kName);
  economy::FailWarningHelper::AddQuitWarningCheck(kWarningType, HasProgressToLose, kName);
  InGameAppKillChecker::OnGameOpenAfterInGameKill.Subscribe(kForever, [](GameType type) {
    if (type == GameType::Normal) ResetProgress();
  });
}

bool Track::Enabled() { return ConfigSystem::GetBool(ConfigKey::WinStreakPreBoosterEnabled); }

int Track::OPEN_LEVEL() { return ConfigSystem::GetInt(ConfigKey::WinStreakPreBoosterOpenLevel); }

bool Track::IsOpen() { return Enabled() && gameplay::LevelHelper::GetLevelIndex() >= OPEN_LEVEL(); }

WinStreakPreBoosterPersistedData Track::GetPersistedData() {
  return PersistenceManager::GetRecord<WinStreakPreBoosterPersistedData>(PersistedTypes::Data);
}

void Track::SetPersistedData(const WinStreakPreBoosterPersistedData& data) {
  PersistenceManager::SetRecord(PersistedTypes::Data, data);
}

// Loads again when the configured index changes. The reference is to one shared object that such a
// load overwrites, so don't hold it across a config change.
const WinStreakPreBoosterEventData& Track::GetEventData() {
  static WinStreakPreBoosterEventData data;
  static std::optional<int> loadedIndex;
  const int index = ConfigSystem::GetInt(ConfigKey::WinStreakPreBoosterEventData);
  // 0 names no asset of its own, so it is never taken as loaded.
  if (std::exchange(loadedIndex, index) != index || index == 0) {
    // An asset that can't be loaded gives an empty track: with a maximum of 0, wins add nothing
    // and no stage has rewards.
    data = Resources::Load<WinStreakPreBoosterEventData>(fmt::format("WinStreakPreBoosterEventData{}", index))
               .value_or(WinStreakPreBoosterEventData{});
  }
  return data;
}

int Track::GetProgressCount() {
  const int overridden = PersistenceManager::Get(PersistedTypes::OverriddenProgress);
  return overridden >= 0 ? overridden : GetPersistedData().progressCount;
}

std::vector<PreBoosterType> Track::GetProgressRewards() { return GetRewardsUpTo(IsOpen() ? GetProgressCount() : 0); }

// Adds up all stages before the given count. If the first gives two of A and the second one of B,
// stage 2 returns A, A, B. A count past the table stops at its end, and 0 or less gives nothing.
std::vector<PreBoosterType> Track::GetRewardsUpTo(int stage) {
  std::vector<PreBoosterType> rewards;
  const auto& stages = GetEventData().stageRewards;
  for (int i = 0; i < stage && i < std::ssize(stages); ++i) {
    // A negative piece count is raised to 0, as insert would read it as a huge size.
    for (const auto& item : stages[i].Items)
      rewards.insert(rewards.end(), std::max(item.PreBoosterCount, 0), item.PreBoosterType);
  }
  return rewards;
}

// The first entry for a type wins if there are several.
std::optional<std::string> Track::GetPreBoosterPrefabs(PreBoosterType type) {
  for (const WinStreakPreBoosterInGameObject& entry : GetEventData().preBoosterPrefabs) {
    if (entry.PreBoosterType == type) return entry.PreBoosterInGameVisual;
  }
  return std::nullopt;
}

}  // namespace belay::live_events
