#pragma once

namespace belay::live_events {

class MultiplierManager {
 public:
  static bool IsX2Active() { return false; }
  static bool IsMultiplierGageOpen(bool /*isAfterWin*/) { return false; }
  static void ResetX2MultiplierCountForLeague() {}
};

}  // namespace belay::live_events
