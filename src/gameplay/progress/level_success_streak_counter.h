#pragma once

namespace belay::gameplay {

// Wins and skips in a row. Declining a continue, quitting and being killed inside a level end it; a retry does not.
class LevelSuccessStreakCounter {
 public:
  static void Init();
  static int GetStreak();
};

}  // namespace belay::gameplay
