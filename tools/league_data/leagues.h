#pragma once

#include <string>
#include <vector>

#include "competitions/tournament/tournament_event_data.h"

namespace belay::competitions {

// The bots come strongest first. `strength` scales their pace, with 1 as the game is balanced.
TournamentEventData MakeLeague(TournamentType type, LeagueType tier, float strength);
TournamentBotsOffsetData MakeOffsets();

// Each list is longer than the largest board, and no name is on two lists.
std::vector<std::vector<std::string>> MakeBotNameLists();

}  // namespace belay::competitions
