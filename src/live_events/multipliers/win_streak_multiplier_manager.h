#pragma once

namespace belay::live_events {

class WinStreakMultiplierManager {
 public:
  static int GetWinStreak() { return 0; }
};

}  // namespace belay::live_events
