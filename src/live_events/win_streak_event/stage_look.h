/*
 * Gathers the colours and sprite names that separate the event's day and night screens, so that
 * view code asks LookOf once instead of testing the stage itself.
 */
#pragma once

#include "live_events/win_streak_event/win_streak_event_data.h"
#include "ui_kit/theme.h"

namespace belay::live_events {

// All that sets a stage's screens apart.
struct StageLook {
  ui_kit::Hue hue;
  ui_kit::Hue titleHue;
  const char* hero;
  const char* playerBalloon;
  const char* sky;
  const char* prop;
  const char* cloud;
  const char* ground;
};

// Any stage other than Night gets the day look. The strings are literals, so the result can be
// copied and kept freely.
constexpr StageLook LookOf(EventStage stage) {
  using ui_kit::Hue;
  if (stage == EventStage::Night) {
    return {Hue::Purple,
            Hue::Pink,
            "win_streak_event/hero_night",
            "win_streak_event/balloon_night",
            "environments/night_sky",
            "environments/night_prop",
            "environments/night_cloud",
            "environments/night_ground"};
  }
  return {Hue::Blue,     Hue::Red,      "win_streak_event/hero_day", "win_streak_event/balloon_day",
          "scenery/sky", "scenery/sun", "scenery/cloud_1",           "environments/meadow_ground"};
}

// The pots look the same in both stages, so they stay outside StageLook.
inline constexpr const char* kHalfwayPotSprite = "items/currency_pack_4";
inline constexpr const char* kGrandPotSprite = "items/currency_chest_6";

}  // namespace belay::live_events
