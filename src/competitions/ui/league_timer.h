#pragma once

#include "views/timer.h"

namespace belay::competitions {

// What a league label of that kind reads. It reads the league afresh whenever a league starts while it is shown.
views::Timer& FollowLeague(views::Timer& timer);
views::Timer::Source LeagueCountdown(views::Timer::TimerType type);

}  // namespace belay::competitions
