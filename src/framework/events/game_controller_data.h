#pragma once

#include <string>

#include "engine/core/enum.h"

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

// Names of level event parameters.
struct GameParameters {
  static constexpr const char* LevelType = "level_type";
  static constexpr const char* LevelTime = "level_time_secs";
  static constexpr const char* PlaySeconds = "play_time_secs";
  static constexpr const char* CompleteType = "complete_type";
};

struct GameParametersStaged {
  static constexpr const char* StageIndex = "stage_index";
  static constexpr const char* StageCount = "stage_count";
  static constexpr const char* StageTimes = "stage_times";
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
