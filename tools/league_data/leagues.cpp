#include "leagues.h"

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace belay::competitions {
namespace {

// A board is balanced around its pacemaker: the bot in the last place that is promoted.
struct Balance {
  int places;
  int promoted;
  int demoted;
  // What the pacemaker gains by time alone over the whole league, and for each win of the player, both counted in
  // plain wins of 10 trophies.
  float idleTrophies;
  float trophiesPerWin;
  // What a win really brings a player who reaches this board, multipliers and all: the plain amounts are scaled to it.
  float playerTrophiesPerWin;
  int winnerCoins;
  int winnerBoosters;
};

// The comments give the plain wins that it takes to be promoted, roughly.
// A player of the first tournament wins about 25 trophies a level, and of the second about 58. Over a league's week
// the levels lost now and then break the streaks that multiply a win, and a win brings about 38.
constexpr Balance kStarter{30, 10, 0, 20, 2.5f, 25, 300, 2};  // 4
constexpr Balance kRookie{40, 20, 0, 70, 3, 58, 500, 3};      // 10
constexpr Balance kTiers[] = {
    {50, 15, 0, 160, 3.5f, 38, 750, 3},    // 25
    {50, 12, 10, 240, 4, 38, 1000, 3},     // 40
    {50, 10, 10, 340, 4.5f, 38, 1250, 4},  // 60
    {50, 10, 10, 460, 5, 38, 1500, 4},     // 90
    {50, 8, 10, 600, 5.5f, 38, 2000, 5},   // 130
    {50, 0, 10, 800, 6, 38, 2500, 6},
};
// The top tier promotes nobody, and is paced by this place.
constexpr int kTopTierPacemaker = 8;
constexpr int kPlacesWithBoosters = 3;
constexpr int kTrophyStep = 10;
constexpr float kPlainWin = 10;

// The pace of the bot at that index against the pacemaker's: 4 at the top, a fifth at the bottom.
float PaceOf(int index, const Balance& balance) {
  const int pacemaker = (balance.promoted > 0 ? balance.promoted : kTopTierPacemaker) - 1;
  const auto towards = [&](int end) {
    return static_cast<float>(index - pacemaker) / static_cast<float>(end - pacemaker);
  };
  return index < pacemaker ? Lerp(1.0f, 4.0f, towards(0) * towards(0)) : Lerp(1.0f, 0.2f, towards(balance.places - 2));
}

// Gains the trophies in steps, the last of them shortly before the minutes are up.
void PaceByTime(TournamentBotData& bot, float trophies, float minutes, Random& random) {
  const float steps = std::max(1.0f, std::round(trophies / kTrophyStep));
  bot.ConstantProgressTrophy = kTrophyStep;
  bot.ConstantProgressMinute = std::round(10 * minutes / (steps + random.Range(0.1f, 0.9f))) / 10;
}

// The cycle holds what a person gets for easy and hard levels, and averages out at the rate.
void PaceByWins(TournamentBotData& bot, float trophiesPerWin, Random& random) {
  constexpr int kCycleLength = 5;
  const int winsPerStep = std::clamp(CeilToInt(kTrophyStep / trophiesPerWin), 1, 8);
  bot.CompetitiveProgressRequiredLevelComplete = winsPerStep;
  bot.CompetitiveProgressMaxLevel = random.Range(20, 41);
  bot.LevelTypeProgressCycle.assign(kCycleLength, kTrophyStep);
  const int steps = RoundToInt(trophiesPerWin * static_cast<float>(winsPerStep * kCycleLength) / kTrophyStep);
  for (int step = kCycleLength; step < steps; ++step) {
    bot.LevelTypeProgressCycle[random.Range(0, kCycleLength)] += kTrophyStep;
  }
}

AnyTournamentBot MakeBot(TournamentType type, TournamentBotData common, float idleTrophies, Random& random) {
  const auto minutes = static_cast<float>(TournamentData::Duration(type) / 60);
  if (type == TournamentType::Tournament1) {
    PaceByTime(common, idleTrophies, minutes, random);
    return Tournament1Bot{common};
  }
  if (type == TournamentType::Tournament2) {
    constexpr float kSprintShare = 0.3f;
    const int sprintMinutes = random.Range(30, 181);
    PaceByTime(common, idleTrophies * (1 - kSprintShare), minutes, random);
    const float interval = static_cast<float>(sprintMinutes * kTrophyStep) / (idleTrophies * kSprintShare);
    return Tournament2Bot{common, std::round(interval), kTrophyStep, sprintMinutes};
  }
  std::vector<int> activity(kDaysPerWeek, 1);
  const int daysOff = random.Range(0, 3);
  std::fill_n(activity.begin(), daysOff, 0);
  random.Shuffle(activity);
  PaceByTime(common, idleTrophies, minutes * static_cast<float>(kDaysPerWeek - daysOff) / kDaysPerWeek, random);
  return Tournament3Bot{common, activity};
}

EndInfo MakeEndInfo(int rank, const Balance& balance) {
  const int change = rank <= balance.promoted ? 1 : rank > balance.places - balance.demoted ? -1 : 0;
  const float share = change < 0 ? 0.02f : 3 / (2 + static_cast<float>(rank)) * (rank > kPlacesWithBoosters ? 0.7f : 1);
  return {.Rank = rank,
          .ChangeStatus = change,
          .CoinRewardAmount = RoundToInt(static_cast<float>(balance.winnerCoins) * share / 10) * 10,
          .BoosterRewardAmount = rank <= kPlacesWithBoosters ? std::max(1, balance.winnerBoosters + 1 - rank) : 0};
}

}  // namespace

TournamentEventData MakeLeague(TournamentType type, LeagueType tier, float strength) {
  const Balance& balance = type == TournamentType::Tournament1   ? kStarter
                           : type == TournamentType::Tournament2 ? kRookie
                                                                 : kTiers[static_cast<int>(tier)];
  const int firstId = 1000 * (static_cast<int>(type) + 1) + 100 * static_cast<int>(tier);
  Random random(firstId);

  TournamentEventData league;
  for (int index = 0; index < balance.places - 1; ++index) {
    const float pace = PaceOf(index, balance) * strength;
    const float multiplier = balance.playerTrophiesPerWin / kPlainWin;
    TournamentBotData common;
    common.Id = firstId + index;
    // No bot answers a win with more than nine tenths of what it is worth, so playing on always gains ground.
    const float perWin = std::min(balance.trophiesPerWin * pace, 0.9f * kPlainWin) * multiplier;
    PaceByWins(common, perWin, random);
    league.BotInfo.push_back(MakeBot(type, common, balance.idleTrophies * pace * multiplier, random));
  }
  for (int rank = 1; rank <= balance.places; ++rank) league.EndInfo.push_back(MakeEndInfo(rank, balance));
  return league;
}

// The limits only grow, so that no bot is seen to lose trophies.
TournamentBotsOffsetData MakeOffsets() {
  return {.DefaultOffsetLimit = 14, .Offset = kTrophyStep, .TournamentOffsets = {{1, 9}, {2, 12}}};
}

}  // namespace belay::competitions
