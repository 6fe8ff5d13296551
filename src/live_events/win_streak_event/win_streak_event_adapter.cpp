/*
 * Opens the event's screen in its Win form through the WinAnimationScreenType hook, so the caller
 * needs no knowledge of the event, and passes the caller's callback along.
 */
#include "live_events/win_streak_event/win_streak_event_adapter.h"

#include "framework/screens/screen_manager.h"
#include "live_events/win_streak_event/screen_parameters.h"

namespace belay::live_events {

void WinStreakEventAdapter::ShowWinAnimation(Action onComplete) {
  WinStreakEventScreenParameters parameters;
  parameters.openType = WinStreakEventScreenOpenType::Win;
  parameters.onComplete = std::move(onComplete);
  ScreenManager::ShowScreen(WinAnimationScreenType(), parameters);
}

}  // namespace belay::live_events
