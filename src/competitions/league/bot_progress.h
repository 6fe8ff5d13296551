#pragma once

#include "competitions/league/league_data.h"
#include "competitions/tournament/tournament_event_data.h"

// A bot's trophies are a function of the clock, its parameters and the player's wins, so that it keeps pace.
// Times are epoch seconds and days count from Monday 0. The cycle index runs on through all segments of one bot.
namespace belay::competitions {

class TournamentBotProgressHelper {
 public:
  static int GetProgressForBot(int botIndex, const LeaguePersistedData& persistedData);
};

class TournamentOneBotProgressHelper {
 public:
  static int GetProgressForLevelCycle(int64_t startSeconds, int64_t endSeconds, const TournamentBotData& botInfo,
                                      const LeaguePartialProgressData& progressData, int& progressCycleIndex);
  static int GetProgressForTimeSpan(int64_t startSeconds, int64_t endSeconds, const TournamentBotData& botData);
  static int GetLevelOffset(int botIndex, int winCount);
};

// Wins and time count as in the first tournament.
class TournamentTwoBotProgressHelper : public TournamentOneBotProgressHelper {
 public:
  static int GetProgressForTimeSpanBuff(int64_t startSeconds, int64_t endSeconds, const Tournament2Bot& botData);
};

class TournamentThreeBotProgressHelper {
 public:
  static int GetProgressForLevelCycle(int64_t startSeconds, int64_t endSeconds, int startDayIndex, int currentDayIndex,
                                      const Tournament3Bot& botInfo, const LeaguePartialProgressData& progressData,
                                      int& progressCycleIndex);
  static int GetProgressForTimeSpan(int64_t startTime, int64_t endTime, int startDayIndex, int endDayIndex,
                                    const Tournament3Bot& botData, bool isWeekFinished);
};

}  // namespace belay::competitions
