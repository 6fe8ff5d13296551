#pragma once

#include "views/win_streak_track_source.h"

namespace belay::live_events {

// What the pre-booster screen's track shows of the win streak.
views::TrackSource WinStreakPreBoosterTrackSource();

}  // namespace belay::live_events
