#pragma once

#include <string>
#include <vector>

#include "framework/events/level_event_handler_name.h"
#include "gameplay/progress/level_type.h"

namespace belay::gameplay {

// Knows which sequence the game scene plays. Challenge levels count their own attempts and leave the main level alone.
class ChallengeModeAdapter {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"ChallengeModeAdapter"};
  // Level files per challenge category.
  static constexpr int LEVEL_COUNT = 75;

  static void Initialize();

  static bool IsEnable();
  static bool IsChallengeMode();
  static LevelCategory GetLevelCategory();
  static void SetLevelCategory(LevelCategory category);
  static int ChallengeLevelIndex();
  static void SetChallengeLevelIndex(int index);
  static int LevelIndexOffset();

  // Asks the next game scene to play that challenge level. A number below 1 is refused.
  static bool HandOver(LevelCategory category, int index);
  // Takes category and number from the parameters handed to the scene.
  static void ReadSceneParameters();

  // Counts an attempt.
  static void OnGameControllerAwake();
  static int GetCurrentAttemptNumber();
  static void ResetAttemptData();
  static std::vector<std::string> GetAnalyticsKeys();
};

}  // namespace belay::gameplay
