#pragma once

#include "framework/events/level_event_handler_name.h"
namespace belay::gameplay {

// Wins and skips in a row. Declining a continue, quitting and being killed inside a level end it; a retry does not.
class LevelSuccessStreakCounter {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"LevelSuccessStreakCounter"};
  static void Init();
  static int GetStreak();
};

}  // namespace belay::gameplay
