#pragma once

#include <string>
#include <variant>
#include <vector>

#include "competitions/tournament/tournament_types.h"

// The league data files. tools/league_data writes them.
namespace belay::competitions {

struct TournamentBotData {
  int Id = 0;
  // The player's wins that count, per day.
  int CompetitiveProgressMaxLevel = 0;
  // The bot gains the trophies once in that many minutes.
  float ConstantProgressMinute = 0;
  int ConstantProgressTrophy = 0;
  // Once in that many of the player's wins, the bot gains the next entry of the cycle.
  int CompetitiveProgressRequiredLevelComplete = 0;
  std::vector<int> LevelTypeProgressCycle;
  BELAY_RECORD(Id, CompetitiveProgressMaxLevel, ConstantProgressMinute, ConstantProgressTrophy,
               CompetitiveProgressRequiredLevelComplete, LevelTypeProgressCycle);
};

struct Tournament1Bot : TournamentBotData {};

// Sprints at the start: the amount once per interval, until the limit. Both are in minutes.
struct Tournament2Bot : TournamentBotData {
  float ProgressBuffInterval = 0;
  int ProgressBuffAmount = 0;
  int ProgressBuffTimeLimit = 0;
  BELAY_RECORD(ProgressBuffInterval, ProgressBuffAmount, ProgressBuffTimeLimit);
};

struct Tournament3Bot : TournamentBotData {
  // From Monday: 1 on the days when the bot plays.
  std::vector<int> DailyActivity;
  BELAY_RECORD(DailyActivity);
};

// In a file, the member "$type" names the alternative.
using AnyTournamentBot = std::variant<Tournament1Bot, Tournament2Bot, Tournament3Bot>;

const TournamentBotData& CommonDataOf(const AnyTournamentBot& bot);

// What finishing in one place brings.
struct EndInfo {
  int Rank = 0;
  // +1 promotes, 0 stays, -1 demotes.
  int ChangeStatus = 0;
  int CoinRewardAmount = 0;
  int BoosterRewardAmount = 0;
  BELAY_RECORD(Rank, ChangeStatus, CoinRewardAmount, BoosterRewardAmount);
};

struct TournamentEventData {
  std::vector<AnyTournamentBot> BotInfo;
  std::vector<competitions::EndInfo> EndInfo;
  // What was skipped in reading, for whoever loaded the file to report. Never written.
  std::vector<std::string> Faults;

  // By 0-based place. One past the table takes its last row; with no table nothing is won or lost.
  competitions::EndInfo EndInfoAt(int index) const;
};

// A faulty member or entry is skipped, and noted in Faults.
void ReadJson(const Json& json, TournamentEventData& data);
void WriteJson(Json& json, const TournamentEventData& data);

struct TournamentBotOffset {
  int PassedLevelCount = 0;
  int OffsetLimit = 0;
  BELAY_RECORD(PassedLevelCount, OffsetLimit);
};

// A head start for the first bots of the one-hour tournament, once the player has begun to win.
struct TournamentBotsOffsetData {
  int DefaultOffsetLimit = 0;
  int Offset = 0;
  std::vector<TournamentBotOffset> TournamentOffsets;
  BELAY_RECORD(DefaultOffsetLimit, Offset, TournamentOffsets);
};

std::string EventDataPath(TournamentType type, int difficulty, LeagueType tier);
std::string OffsetDataPath(TournamentType type, int difficulty);

inline constexpr int kBotNameListCount = 12;
std::string BotNameListPath(int list);

}  // namespace belay::competitions
