#pragma once

#include <string>

#include "framework/ui/vanu_button.h"
#include "views/win_streak_track_source.h"

namespace belay::views {

// The win streak's track as the pre-booster screen shows it.
struct TrackPanel {
  Node& node;
  // Alone in a parent of its own size.
  VanuButton& infoButton;
};
TrackPanel AddWinStreakPreBoosterTrack(Node& parent, TrackSource source);

// The gift of a stage of the track, shut or open.
std::string GiftOfStage(int stage, bool isOpen = false);

}  // namespace belay::views
