/*
 * Checks the trophies that bots gain over time and for the player's wins. A test serves a made-up
 * bot as the event data, starts a league and then moves the clock, reading the first bot's score
 * at chosen moments. The clock stays where a reading left it, so wins that follow count on that
 * day.
 */
#include "competitions/league/bot_progress.h"

#include "competitions/league_fixture.h"

namespace belay::test {
namespace {

class Bots : public LeagueTest {
 protected:
  // One trophy an hour, and nothing for the player's wins.
  static TournamentBotData Hourly() { return {1, 0, 60, 1, 0, {}}; }

  static void Serve(TournamentType type, const AnyTournamentBot& bot) {
    // Both difficulties get the same bot, so a change of difficulty splits the league's record
    // without altering the bot's pace.
    for (const int difficulty : {1, 2}) {
      Resources::Override(EventDataPath(type, difficulty, {}), ToJson(TournamentEventData{{bot}, {}}));
    }
  }

  static int Score() { return TournamentBotProgressHelper::GetProgressForBot(0, League()); }
  static int ScoreAt(int sinceMonday) { return WallClock::Simulate(kMonday + sinceMonday), Score(); }
};

TEST_F(Bots, AWeeklyBotRestsOnItsDaysOffAndStopsAtTheEnd) {
  Serve(Tournament3, Tournament3Bot{Hourly(), {0, 1, 0, 1, 1, 1, 0}});
  StartWeeklyLeague();
  // Tuesday is the first working day: hour 30 is six hours into it. Wednesday adds nothing to its
  // 24, and Thursday to Saturday bring the total to 96.
  for (const auto& [hour, score] : {std::pair(10, 0), {30, 6}, {54, 24}, {78, 30}, {150, 96}, {168, 96}, {400, 96}}) {
    EXPECT_EQ(ScoreAt(hour * kHour), score) << "at hour " << hour;
  }
}

TEST_F(Bots, AChangeOfDifficultyCountsEachDayOffOnce) {
  Serve(Tournament3, Tournament3Bot{Hourly(), {1, 0, 1, 0, 0, 1, 1}});
  StartWeeklyLeague();
  WallClock::Shift(kDay + 6 * kHour);
  Set(ConfigKey::Tournament3Difficulty, "2");
  Win(1);
  ASSERT_EQ(League().PartialData.size(), 2u);
  // 24 for Monday, 24 for Wednesday and 2 for Saturday.
  EXPECT_EQ(ScoreAt(5 * kDay + 2 * kHour), 50);
  EXPECT_EQ(ScoreAt(9 * kDay), 96);
}

TEST_F(Bots, WinsAreCappedPerDayAndTheCycleRunsOnAcrossSegments) {
  Serve(Tournament3, Tournament3Bot{{1, 5, 60, 0, 2, {1, 10, 100}}, {1, 0, 1, 1, 1, 1, 1}});
  StartWeeklyLeague();
  Win(9);
  EXPECT_EQ(ScoreAt(kDay), 11);
  Win(4);
  EXPECT_EQ(ScoreAt(2 * kDay), 11) << "Tuesday is its day off";
  Set(ConfigKey::Tournament3Difficulty, "2");
  Win(4);
  // Two wins count a day. Monday gives 1 and 10; Wednesday goes on with 100 and starts the cycle
  // again with 1, so 11 becomes 112.
  EXPECT_EQ(ScoreAt(3 * kDay), 112);
}

TEST_F(Bots, TheSprintGrowsInTensUntilItsLimit) {
  Serve(Tournament2, Tournament2Bot{{}, 10, 7, 95});
  // The bot is served for Tournament2 alone, so Tournament1 is turned off before the start.
  Set(ConfigKey::Tournament1Enabled, "false");
  TournamentHelper::TryStartNewTournament(true);
  EXPECT_EQ(ScoreAt(14 * 60), 0);
  EXPECT_EQ(ScoreAt(95 * 60), 60);
  EXPECT_EQ(ScoreAt(10 * kHour), 60);
}

TEST_F(Bots, TheHeadStartGoesToTheFirstBotsOnceThePlayerHasWonEnough) {
  // With two wins the first five bots get the 30, so bot 4 has it and bot 5 does not; with three
  // wins it is the first two.
  Resources::Override(OffsetDataPath(Tournament1, 1), ToJson(TournamentBotsOffsetData{2, 30, {{2, 5}}}));
  for (const auto& [bot, wins, offset] :
       {std::tuple(0, 0, 0), {0, 1, 0}, {4, 2, 30}, {5, 2, 0}, {1, 3, 30}, {2, 3, 0}}) {
    EXPECT_EQ(TournamentOneBotProgressHelper::GetLevelOffset(bot, wins), offset) << bot << " after " << wins;
  }
}

}  // namespace
}  // namespace belay::test
