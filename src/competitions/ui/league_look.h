#pragma once

#include <string>

#include "competitions/tournament/tournament_types.h"
#include "ui_kit/theme.h"

namespace belay::views {

// Each takes a normalized league index: 0 and 1 for the two tournaments, then one for each tier.
std::string TrophySprite(int leagueIndex);
std::string LeagueTitle(int leagueIndex);

int LeagueIndexOf(competitions::LeagueType tier);
std::string ActiveTrophySprite();
ui_kit::Hue HueOf(competitions::TournamentType type);
// Boards turn from blue to pink once the player has left Bronze.
ui_kit::Hue BoardHue();

// The trophy of the running league, looked up whenever it is shown.
class TrophyAnimation : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace belay::views
