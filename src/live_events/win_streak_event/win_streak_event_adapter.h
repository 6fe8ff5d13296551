#pragma once

#include "engine/core/event.h"
#include "framework/screens/screen_type.h"

namespace belay::live_events {

// What the level-complete screen knows of the event, which fills both hooks when it registers.
class WinStreakEventAdapter {
 public:
  template <class T>
  using Hook = T (*)();

  static inline constinit Hook<bool> ShouldShowWinAnimation = [] { return false; };
  static inline constinit Hook<ScreenType> WinAnimationScreenType = [] { return ScreenType::WinStreakEventScreen; };

  static void ShowWinAnimation(Action onComplete);
};

}  // namespace belay::live_events
