#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/level_event_handler_name.h"
#include "framework/persistence/persistence_manager.h"
#include "gameplay/progress/level_info.h"

namespace belay::gameplay {

// The player's place among the levels. A main level number starts at 1 and never loops; a real one names a file.
class LevelHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"LevelHelper"};
  struct PersistedTypes {
    static constexpr PersistedItem<int> MainLevelIndex{"MainLevelIndex", 1};
    static constexpr PersistedItem<int> LastStartedLevelAttemptNumber{"LastStartedLevelAttemptNumber", 0};
    static constexpr PersistedItem<int> LastStartedMainLevelIndex{"LastStartedMainLevelIndex", 1};
    static constexpr PersistedItem<std::string> LastStartedLevelAttemptId{"LastStartedLevelAttemptId", ""};
    static constexpr PersistedItem<int> LastStartedLevelStageNumber{"LastStartedLevelStageNumber", 1};
    static constexpr PersistedItem<int> ActiveSessionPassedLevelCount{"ActiveSessionPassedLevelCount", 0};
    // -1 leaves the folder to the tunable.
    static constexpr PersistedItem<int> LevelFolderDebugOverride{"LevelFolderDebugOverride", -1};
  };

  static void Initialize();

  static int GetLevelIndex();
  static void SetLevelIndex(int index);
  static int GetRealLevelIndex(int index);

  // A number that the loaded index does not cover reads as a normal level of one stage with no rewards.
  static LevelInfo GetLevelInfo(int index);
  static LevelType GetLevelType(int index);
  static std::vector<RewardData> GetRewardDataForLevel(int index);
  static int GetStageCount(int index);

  static int GetLevelAttemptNumber();
  static std::string GetAttemptId();
  static void SetAttemptId();
  // Counts an attempt at that main level.
  static void OnGameControllerAwake(int index);
  static int GetActiveSessionPassedLevelCount();

  // The debug override, else the tunable. A tunable that names no folder of levels in the content is refused for the
  // build's own value, so that a mistaken record cannot make every level fail.
  static int GetLevelFolderValue();
  // "MainLevels3/"
  static std::string GetLevelPath(int levelFolder);
  // The path last made by GetLevelPath.
  static const std::string& MainLevels();

  // In whole seconds.
  static std::optional<int> TryGetTimeLimitOverride(int levelIndex);
  static std::optional<int> TryGetMoveLimitOverride(int levelIndex, std::string_view stageExtension,
                                                    LevelCategory levelCategory);

  // Sends nothing unless the number is a milestone.
  static void SendLevelCompleteAttributionEvent(int levelNo);
};

}  // namespace belay::gameplay
