#pragma once

#include <string>
#include <vector>

#include "competitions/tournament/tournament_types.h"

namespace belay::competitions {

// The stretch of a league during which one difficulty was in force.
struct LeaguePartialProgressData {
  int Difficulty = 0;
  int64_t startSeconds = 0;
  // The player's wins by weekday from Monday. The two short tournaments count them all at index 0.
  std::vector<int> dailyProgress = std::vector<int>(kDaysPerWeek);
  BELAY_RECORD(Difficulty, startSeconds, dailyProgress);
};

// The running league, of whichever tournament type. Bots' scores are never stored: they follow from this and the clock.
struct LeaguePersistedData {
  bool isActive = false;
  // Its own data file was missing, so it reads the fall-back folder.
  bool isMigrationLeague = false;
  competitions::LeagueType LeagueType{};
  // Wins by weekday, as old saves kept them.
  std::vector<int> DailyLevelProgress = std::vector<int>(kDaysPerWeek);
  // The player's trophies.
  int TotalProgress = 0;
  int64_t JoinTimeSeconds = 0;
  int64_t EndTimeSeconds = 0;
  // Counts the consecutive leagues of one type.
  int LeagueId = 0;
  competitions::LeagueType PrevLeagueType{};
  // The player's trophies before the last win.
  int PrevTotalProgress = 0;
  std::vector<std::string> BotNames;
  std::vector<int> BotIcons;
  std::vector<int> BotFrames;
  competitions::TournamentType TournamentType{};
  std::vector<LeaguePartialProgressData> PartialData;
  BELAY_RECORD(isActive, isMigrationLeague, LeagueType, DailyLevelProgress, TotalProgress, JoinTimeSeconds,
               EndTimeSeconds, LeagueId, PrevLeagueType, PrevTotalProgress, BotNames, BotIcons, BotFrames,
               TournamentType, PartialData);
};

// One row of the board.
struct LeagueViewData {
  // The bot's id in the data file; -1 for the player.
  int Id = -1;
  std::string Name;
  int Icon = 0;
  int Frame = 0;
  int Progress = 0;
  bool IsUser = false;
};

}  // namespace belay::competitions
