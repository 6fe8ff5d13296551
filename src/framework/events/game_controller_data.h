#pragma once

#include <string>

#include "engine/core/enum.h"
#include "framework/events/level_event_key.h"

namespace belay::inline framework {

BELAY_ENUM(GameType, Normal, SurvivorMode);

class GameControllerData {
 public:
  // Normal outside the game scene.
  static GameType GetActiveGameType();
  static void SetActiveGameType(GameType type);
  // Goes before the source texts of ads and purchases.
  static std::string GetSourcePrefix();
};

// The level event parameters that every level controller writes.
struct GameParameters {
  // A level type's name.
  static constexpr LevelEventKey<std::string> LevelType{"level_type"};
  // Seconds with one decimal, as text.
  static constexpr LevelEventKey<std::string> LevelTime{"level_time_secs"};
  static constexpr LevelEventKey<std::string> PlaySeconds{"play_time_secs"};
  // A GameEndType, at the end of a level.
  static constexpr LevelEventKey<std::string> CompleteType{"complete_type"};
  // The level played, and the main level that the player has reached.
  static constexpr LevelEventKey<int> LevelIndex{"level_index"};
  static constexpr LevelEventKey<int> MainLevelIndex{"main_level_index"};
};

struct GameParametersStaged {
  static constexpr LevelEventKey<int> StageIndex{"stage_index"};
  static constexpr LevelEventKey<int> StageCount{"stage_count"};
  static constexpr LevelEventKey<std::string> StageTimes{"stage_times"};
};

// How a level ended.
struct GameEndType {
  static constexpr const char* Success = "success";
  static constexpr const char* Fail = "fail";
  static constexpr const char* Skip = "skip";
  static constexpr const char* SideSkip = "side_skip";
  static constexpr const char* Quit = "quit";
  static constexpr const char* Restart = "restart";
};

}  // namespace belay::inline framework
