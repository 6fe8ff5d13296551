#pragma once

namespace belay::inline framework {

// Remembers the install, and reports a player who is back on day 1 to 7, 14 or 30 after it.
class RetentionHelper {
 public:
  static void Initialize();
  static void SendRetentionEvent();

  // UTC midnights since the install.
  static int GetCohortDay();
  // Whole 24-hour spans since the install.
  static int GetRelativeCohortDay();
};

class RetentionInitializer {
 public:
  static void AddSelf();
};

}  // namespace belay::inline framework
