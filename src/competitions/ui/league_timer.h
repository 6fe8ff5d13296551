#pragma once

#include "views/timer.h"

namespace belay::competitions {

// What a league label of that kind shows; a kind that is not the league's logs an error and shows nothing.
views::Timer::Source LeagueCountdown(views::Timer::TimerType type);
// Has the timer read its source afresh when a league starts while it is shown.
views::Timer& FollowLeague(views::Timer& timer);

}  // namespace belay::competitions
