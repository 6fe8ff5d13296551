/*
 * Defines what callers pass to the win streak event's screens and how a screen type is picked for
 * a stage. The parameter structs carry a callback that OnNotShown invokes, so a caller is not left
 * waiting when its screen does not appear.
 */
#pragma once

#include "framework/scenes/scene_type.h"
#include "framework/screens/base_screen.h"
#include "framework/screens/screen_type.h"
#include "live_events/win_streak_event/win_streak_event_data.h"

namespace belay::live_events {

BELAY_ENUM(WinStreakEventScreenOpenType, Normal, Win, Lose);

struct WinStreakEventScreenParameters : BaseScreenParameters {
  WinStreakEventScreenOpenType openType{};
  bool isFirstOpen = false;
  Action onComplete;
  SceneType sceneAfterEnd = SceneType::None;

  void OnNotShown() const override { Invoke(onComplete); }
};

struct WinStreakEventIntroScreenParameters : BaseScreenParameters {
  std::string source;
  Action onComplete;

  void OnNotShown() const override { Invoke(onComplete); }
};

struct WinStreakEventRewardScreenParameters : BaseScreenParameters {
  WinStreakRewardData rewardData;
  Action onComplete;

  void OnNotShown() const override { Invoke(onComplete); }
};

// Each of the event's screen types is followed by its Night twin.
constexpr ScreenType InStage(ScreenType dayScreen, EventStage stage) {
  // Counts on Day being 0 and Night 1, so a day screen maps to itself and the next value is its
  // night screen. A type inserted between the two would break this.
  return static_cast<ScreenType>(static_cast<int>(dayScreen) + static_cast<int>(stage));
}

void ShowWinStreakEventIntro(EventStage stage, std::string source, Action onComplete = {});

}  // namespace belay::live_events
