#pragma once

#include "engine/core/event.h"
#include "framework/screens/screen_type.h"

namespace belay::live_events {

// What the level-complete screen knows of the event, which fills both hooks when it registers.
class WinStreakEventAdapter {
 public:
  static inline constinit bool (*ShouldShowWinAnimation)() = [] { return false; };
  static inline constinit ScreenType (*WinAnimationScreenType)() = [] { return ScreenType::WinStreakEventScreen; };

  static void ShowWinAnimation(Action onComplete);
};

}  // namespace belay::live_events
