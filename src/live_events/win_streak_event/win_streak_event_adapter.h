#pragma once

#include "engine/core/event.h"

namespace belay::live_events {

class WinStreakEventAdapter {
 public:
  static bool ShouldShowWinAnimation() { return false; }
  // Opens WinAnimationScreenType() with the open type Win, not as a first open.
  static void ShowWinAnimation(Action onComplete) { Invoke(onComplete); }
};

}  // namespace belay::live_events
