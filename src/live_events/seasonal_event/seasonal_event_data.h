#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/config_key.h"
#include "engine/core/record.h"
#include "framework/inventory/reward_data.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::live_events {

// Stage 0, which is the start, and the two that unlock an offer.
inline constexpr int kSeasonalPhaseCount = 3;

struct SeasonalEventPersistedData {
  // UTC seconds; a start of 0 means that there is no event.
  int64_t EventStartTime = 0;
  int64_t EventEndTime = 0;
  int Progress = 0;
  bool IsPurchased = false;
  std::vector<bool> ShownPhases = std::vector<bool>(kSeasonalPhaseCount);
  // The level at which the points first went past stage 1.
  int EventCompleteLevel = 0;
  bool IsFirstShown = false;
  BELAY_RECORD(EventStartTime, EventEndTime, Progress, IsPurchased, ShownPhases, EventCompleteLevel, IsFirstShown);
};

struct SeasonalEventRewardData {
  std::vector<framework::RewardData> RewardData;
  BELAY_RECORD(RewardData);
};

struct SeasonalEventRewards {
  // Entry 0 belongs to stage 1.
  std::vector<SeasonalEventRewardData> Phases;
  BELAY_RECORD(Phases);
};

class SeasonalEventData {
 public:
  static constexpr PersistedItem<std::string> SeasonalEventPersistedItem{"SeasonalEventPersistedData", ""};

  static SeasonalEventPersistedData GetPersistedData();
  static void UpdatePersistedData(const SeasonalEventPersistedData& data);
  static void UpdateProgress(int newProgress);
  static void ResetEvent() { UpdatePersistedData({}); }
  static void TryUpdateEventWinLevel();
  // Has an entry for each stage; one that the data lacks is empty.
  static const SeasonalEventRewards& EventRewards();
};

struct LevelData {
  int Level = 0;
  int Duration = 0;
  BELAY_RECORD(Level, Duration);
};

// The seconds within which each level earns its hats.
struct SeasonalEventLevelData {
  static constexpr ConfigKey ConfigsToValidate[] = {ConfigKey::SeasonalEventGamePlayDurations};
  static bool TryValidate(const std::string& text, bool debuggingEnabled);

  std::optional<std::vector<live_events::LevelData>> LevelData;
  BELAY_RECORD(LevelData);
};

// Both take the looped level number.
class SeasonalEventLevelDataHelper {
 public:
  static std::optional<int> GetDurationFromConfig(int level);
  static int GetDurationForLevel(int level);
};

}  // namespace belay::live_events
