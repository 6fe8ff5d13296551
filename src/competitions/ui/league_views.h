#pragma once

namespace belay::competitions {

// The level-complete screens, and those of the tournaments and the league.
void RegisterLeagueViews();

}  // namespace belay::competitions
