#pragma once

#include "economy/preboosters/pre_booster_helper.h"
#include "framework/events/level_event_handler_name.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::live_events {

struct WinStreakPreBoosterStageRewardItem {
  int PreBoosterCount = 0;
  economy::PreBoosterType PreBoosterType{};
  BELAY_RECORD(PreBoosterCount, PreBoosterType);
};

struct WinStreakPreBoosterStageReward {
  std::vector<WinStreakPreBoosterStageRewardItem> Items;
  BELAY_RECORD(Items);
};

struct WinStreakPreBoosterInGameObject {
  economy::PreBoosterType PreBoosterType{};
  // A template path.
  std::string PreBoosterInGameVisual;
  BELAY_RECORD(PreBoosterType, PreBoosterInGameVisual);
};

struct WinStreakPreBoosterEventData {
  int maxProgressCount = 0;
  std::vector<WinStreakPreBoosterStageReward> stageRewards;
  std::vector<WinStreakPreBoosterInGameObject> preBoosterPrefabs;
  BELAY_RECORD(maxProgressCount, stageRewards, preBoosterPrefabs);
};

struct WinStreakPreBoosterPersistedData {
  int progressCount = 0;
  BELAY_RECORD(progressCount);
};

// A track that each win moves one stage along and any loss sends back to the start. Nothing pays its stages out.
class WinStreakPreBoosterHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"WinStreakPreBoosterHelper"};
  static constexpr const char* kName = "Ziduravaz'i Rareriz";
  static constexpr const char* kWarningType = "WinStreakPrebooster";

  struct PersistedTypes {
    static constexpr PersistedItem<std::string> Data{"WinStreakPreBoosterPersistedData"};
    // For testers: from 0 up, it is the progress that every reader sees.
    static constexpr PersistedItem<int> OverriddenProgress{"OverriddenWinstreakPreboosterProgress", -1};
  };

  static void Init();
  static bool Enabled();
  static int OPEN_LEVEL();
  static bool IsOpen();

  static WinStreakPreBoosterPersistedData GetPersistedData();
  static void SetPersistedData(const WinStreakPreBoosterPersistedData& data);
  static const WinStreakPreBoosterEventData& GetEventData();

  static int GetProgressCount();
  static int GetMaxProgressCount() { return GetEventData().maxProgressCount; }
  static void ResetProgress() { SetPersistedData({}); }
  // What the stages reached stand for, one entry for each piece.
  static std::vector<economy::PreBoosterType> GetProgressRewards();
  static std::vector<economy::PreBoosterType> GetRewardsUpTo(int stage);
  static std::optional<std::string> GetPreBoosterPrefabs(economy::PreBoosterType type);
};

}  // namespace belay::live_events
