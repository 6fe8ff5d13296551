#pragma once

namespace belay::inline framework {

// Counts the seconds played over all runs, and reports every ten minutes of the first hundred.
class PlaytimeCounter {
 public:
  static void AddSelf();
};

}  // namespace belay::inline framework
