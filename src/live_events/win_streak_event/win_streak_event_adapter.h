#pragma once

#include "engine/core/event.h"
#include "framework/screens/screen_type.h"

namespace belay::live_events {

// What the level-complete screen knows of the event, which fills the hooks when it registers.
class WinStreakEventAdapter {
 public:
  template <class T>
  using Hook = T (*)();

  static inline constinit Hook<bool> ShouldShowWinAnimation = [] { return false; };
  static inline constinit Hook<ScreenType> WinAnimationScreenType = [] { return ScreenType::WinStreakEventScreen; };
  // When the win animation is not to be shown after all, the share won at this level is shown at once.
  static inline constinit Hook<void> ReleaseWonShare = [] {};

  static void ShowWinAnimation(Action onComplete);
};

}  // namespace belay::live_events
