#pragma once

namespace belay::live_events {

class HyperChargeHelper {
 public:
  static bool IsHyperChargeActive() { return false; }
  static int WinCount() { return 0; }
};

}  // namespace belay::live_events
