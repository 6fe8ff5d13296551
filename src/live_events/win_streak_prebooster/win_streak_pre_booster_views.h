#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::live_events {

// The track as the pre-booster screen shows it.
struct TrackPanel {
  Node& node;
  // Alone in a parent of its own size.
  VanuButton& infoButton;
};
TrackPanel AddWinStreakPreBoosterTrack(Node& parent);

void RegisterWinStreakPreBoosterViews();

}  // namespace belay::live_events
