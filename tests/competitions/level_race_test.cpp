/*
 * Plays the level race in the launched game, pressing buttons from the intro to the prize, the
 * loss or an early exit, and compares screens, inventory and sent events with the expected
 * outcome. Some tests replace the race file with a short one whose opponents keep known times,
 * which makes ranks predictable. Others go past the screens and set clock and progress directly. A
 * replacement file has to be in place before the race is joined.
 */
#include "competitions/level_race/level_race_helper.h"
#include "driver/counters.h"
#include "driver/play.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "framework/inventory/inventory_helper.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using namespace competitions;
using Race = LevelRaceHelper;

// A player who is one win short of the race's open level.
struct LevelRaceScenario : testing::Test, Scenario {
  // These are the state and settings that the game starts with, so a test that changes them must
  // do it before launching. The other events are switched off to keep them out of the way of the
  // race.
  LevelRaceScenario() {
    options.preferences = {"MainLevelIndex=13", "RewardedTestAutoSuccess=1"};
    options.tunables = {"LevelRaceOpenLevel=14", "WinStreakEventDayEnabled=false", "BannerEnabled=false",
                        "SagaChestEnabled=false"};
  }
};

// The one win lifts the player from level 13 to the open level 14, which brings up the intro.
void JoinFirstRace(Driver& game) {
  driver::Play(game, 1);
  PressOnUntilScreen(game, "LevelRaceIntroScreen");
  game.TapWhenReady("Join");
}

// Its opponents finish ten levels after 350, 500 and 600 seconds; the fourth stops at five.
void UseShortRace(int goal) {
  // Each pair holds seconds per level for the first five levels and for the next five: 5 x 30 + 5
  // x 40 = 350. In the last pair the zero means no further progress after 5 x 100 seconds.
  const LevelRaceBotDifficultyData bots{{{{30, 40}}, {{50, 50}}, {{60, 60}}, {{100, 0}}}};
  const LevelRaceRankRewardData prize{{{InventoryItemType::Currency1, 900}, {InventoryItemType::Booster1, 2}}};
  // Both difficulties get the same opponents, so the standings do not depend on which one is used.
  // The second and third prizes are empty.
  Resources::Override("EventData/LevelRace1", ToJson(LevelRaceEventData{goal, 1000, {prize, {}, {}}, {bots, bots}}));
}

TEST_F(LevelRaceScenario, AWonRacePaysOnceEvenWhenKilledAtTheChest) {
  LaunchAndKill([](Driver& game) {
    UseShortRace(2);
    JoinFirstRace(game);
    driver::Play(game, 2);
    PressOnUntilScreen(game, "LevelRaceLeaderboardEndScreen");
    EXPECT_TRUE(ShowsText(Race::FIRST_TEXT));
    const int coins = InventoryHelper::GetInventoryItem(InventoryItemType::Currency1);
    game.TapWhenReady("Continue");
    game.TapWhenReady("Claim");
    game.UntilScreen("LevelRaceClaimScreen");
    // The prize is already in the inventory when the claim screen opens, so a kill at this point
    // cannot lose it.
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1), coins + 900);
    // The event counts ranks from one, while GetUserRank counts from zero.
    EXPECT_EQ(SentEvents("level_race").back().parameters.Get<int>("user_rank"), 1);
    game.Step();
  });
  Launch([](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_FALSE(Race::IsJoined());
    // Three boosters were there at the start and the prize adds two. Seven would mean that the
    // relaunch paid again.
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Booster1), 3 + 2);
  });
}

TEST_F(LevelRaceScenario, ARaceLostOnTimePaysNothingAndTheNextCostsAnAd) {
  Launch([](Driver& game) {
    JoinFirstRace(game);
    // Moves the clock by the whole duration, so the win that follows comes too late to count.
    game.Run(fmt::format("clock {}", Race::GetRaceDuration()));
    driver::Play(game, 1);
    PressOnUntilScreen(game, "LevelRaceLeaderboardEndScreen");
    EXPECT_TRUE(ShowsText(Race::LOSE_TEXT));
    const int coins = InventoryHelper::GetInventoryItem(InventoryItemType::Currency1);
    game.TapWhenReady("Claim");
    // The first race was free to join; the next must offer the ad and no plain Join.
    game.UntilButton("WatchAd");
    EXPECT_FALSE(CanTap("Join"));
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1), coins);
    game.TapWhenReady("WatchAd");
    game.UntilScreen("LevelRaceLeaderboardScreen");
    EXPECT_EQ(Race::GetLevelsPassed(), 0);
  });
}

TEST_F(LevelRaceScenario, StandingsFollowTheTimetables) {
  Launch([](Driver& game) {
    UseShortRace(10);
    driver::EnterLevel(game);
    // Times are in seconds from joining: wonAt is when the player's levels are recorded, now is
    // when the standings are read. The counts run from highest to lowest with the player among
    // them, and rank is the player's index there.
    const struct {
      int levels, wonAt, now;
      const char* counts;
      int rank;
      bool ended;
    } cases[] = {
        {3, 90, 100, "3,3,2,1,1", 0, false},  // A tie below the goal goes to the player.
        {0, 0, 190, "6,3,3,1,0", 4, false},     {10, 349, 400, "10,10,8,6,4", 0, true},
        {10, 350, 400, "10,10,8,6,4", 1, true},  // A tie at the goal goes to the opponent.
        {4, 590, 600, "10,10,10,4,3", 3, true},  // The last opponent stops where the winner left it.
    };
    for (const auto& each : cases) {
      // Joins afresh for each case, so the timetables start again from the current clock.
      Race::Participate();
      WallClock::Shift(each.wonAt);
      // Recorded between the two shifts because the moment of the win decides ties. Ten levels at
      // 349 seconds beat the opponent who needs 350.
      Race::SetLevelRaceProgress(each.levels);
      WallClock::Shift(each.now - each.wonAt);
      EXPECT_EQ(Race::GetLevelCountsString(), each.counts);
      EXPECT_EQ(Race::GetUserRank(), each.rank) << each.counts;
      EXPECT_EQ(Race::IsEnded(), each.ended) << each.counts;
    }
    EXPECT_EQ(Race::GetProgressForBot(3, 1000), 5);
  });
}

TEST_F(LevelRaceScenario, AMissingRaceFileGivesWayToTheFirstWhoseOpponentsStayInOrder) {
  options.tunables.push_back("LevelRaceJson=7");
  // The missing file is expected to log an error, which would otherwise count against the
  // scenario.
  allowErrors = true;
  Launch([](Driver& game) {
    driver::EnterLevel(game);
    ASSERT_GT(Race::GetRaceDuration(), 0);
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("LevelRace7")));
    for (int difficulty : {0, 1}) {
      Race::SetPersistedData({.difficulty = difficulty});
      for (int second = 0; second <= Race::GetRaceDuration(); second += 5) {
        for (int bot = 1; bot < Race::kBotCount; ++bot) {
          // Opponents are listed fastest first, and at no sampled moment may a later one be ahead
          // of an earlier one.
          ASSERT_GE(Race::GetProgressForBot(bot - 1, second), Race::GetProgressForBot(bot, second));
        }
      }
    }
  });
}

TEST_F(LevelRaceScenario, ASwitchedOffRaceIsNeverOffered) {
  // The win reaches the open level, where a race that is on is offered.
  for (const bool enabled : {true, false}) {
    // A new player for each setting, so the first launch leaves no progress behind for the second.
    Scenario player;
    player.options.preferences = options.preferences;
    player.options.tunables = options.tunables;
    player.options.tunables.push_back(fmt::format("LevelRaceEnabled={}", enabled));
    player.Launch([enabled](Driver& game) {
      driver::Play(game, 1);
      driver::EnterLevel(game);
      // Looks at the events sent rather than the open screen, since the intro would be gone once
      // the level is entered.
      const auto events = SentEvents("popup_open");
      const bool offered = std::ranges::any_of(events, [](const auto& event) {
        return event.parameters.template Get<std::string>("popup_name") == "LevelRaceIntroScreen";
      });
      EXPECT_EQ(offered, enabled);
    });
  }
}

TEST_F(LevelRaceScenario, LeavingTheIntroAsTheTicketTearsStillEntersTheRace) {
  for (const std::vector<const char*>& leaving : {std::vector{"Close"}, std::vector{"Close", "Play"}}) {
    Scenario player;
    player.options.tunables = options.tunables;
    // The race was entered once before, so another entry costs an ad, and the single ticket can
    // stand in for it.
    player.options.preferences = {"MainLevelIndex=20", "LevelRaceEnterCount=1", "inventory_SkipAdTicket=1"};
    player.Launch([&](Driver& game) {
      PressOnUntil(game, "the menu", driver::IsMenuQuiet);
      game.TapWhenReady("LevelRace");
      game.TapWhenReady("WatchAd");
      // Half a second leaves the ticket's animation unfinished when the player goes.
      game.Wait(0.5f);
      for (const char* button : leaving) game.TapWhenReady(button);
      game.Wait(2);
      // The ticket is spent, so the entry must stand; the leaderboard must not open over the place
      // the player has gone to.
      EXPECT_TRUE(Race::IsJoined());
      EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::SkipAdTicket), 0);
      EXPECT_FALSE(IsScreenOpen("LevelRaceLeaderboardScreen"));
    });
  }
}

}  // namespace
}  // namespace belay::test
