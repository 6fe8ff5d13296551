#pragma once

#include <string>

#include "competitions/tournament/tournament_types.h"
#include "ui_kit/theme.h"
#include "views/trophy_look.h"

namespace belay::competitions {

// Takes a normalized league index, as the trophies do.
std::string LeagueTitle(int leagueIndex);

int LeagueIndexOf(LeagueType tier);
std::string ActiveTrophySprite();
ui_kit::Hue HueOf(TournamentType type);
// Boards turn from blue to pink once the player has left Bronze.
ui_kit::Hue BoardHue();

}  // namespace belay::competitions
