#pragma once

namespace belay::live_events {

class LimitedTimeOfferHelper {
 public:
  static bool IsActive() { return false; }
};

}  // namespace belay::live_events
