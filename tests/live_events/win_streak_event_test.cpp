/*
 * Drives the win streak event, in which a player joins a field of bots for an ad, loses rivals
 * with each win and shares a pot with those who remain. The fixture is a scenario as well as a
 * test, so the bodies launch the game themselves. JoinFirstRun brings the player into the Day run,
 * UseShortRun swaps in a two-step ladder beforehand, and the saved EventState tells how the run
 * stands. The tests cover wins, losses, kills, midnight, lapses and the arithmetic of the drops.
 */
#include "driver/board.h"
#include "driver/counters.h"
#include "driver/play.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using namespace live_events;
using Helper = WinStreakEventHelper;

// A player who is one win short of the event's open level, and joins for an ad.
struct WinStreakEventScenario : testing::Test, Scenario {
  WinStreakEventScenario() {
    options.preferences = {"MainLevelIndex=13", "RewardedTestAutoSuccess=1"};
    options.tunables = {"WinStreakEventOpenLevel=14", "LevelRaceEnabled=false", "BannerEnabled=false",
                        "RewardedWSBEnabled=true"};
  }
};

EventState State() { return Helper::GetPersistedData().EventState; }

// Two steps, with a pot of 1000 on each.
void UseShortRun(int participants, float passRate) {
  const RewardData pot{InventoryItemType::Currency1, 1000};
  const std::vector<DropRatio> ratios(5, {0, passRate, passRate});
  Resources::Override("EventData/Day/WinStreakEventData",
                      ToJson(EventData{participants, 2, ratios, {{1, pot}, {2, pot}}}));
}

// The first win brings the player from level 13 to the open level 14, where the intro is offered.
// It has the shape of a launch body, so it can also be passed to Launch as it is.
void JoinFirstRun(Driver& game) {
  driver::Play(game, 1);
  PressOnUntilScreen(game, "WinStreakEventIntroScreen");
  game.TapWhenReady("WatchAd");
  game.UntilScreen("WinStreakEventStartScreen");
}

// The clock waits for the first touch.
void BeginLevel(Driver& game) {
  driver::EnterLevel(game);
  game.TapAt(driver::EndPoint(0));
  game.Wait(1);
}

// Nine take part and half pass a step. Five share the first pot, 1000 / 5 = 200, and three the
// second, 1000 / 3 = 333 with the rest dropped.
TEST_F(WinStreakEventScenario, TheDayRunSharesItsPotsAndTheNightRunFollows) {
  Launch([](Driver& game) {
    UseShortRun(9, 0.5f);
    JoinFirstRun(game);
    for (const auto& [text, share] : {std::pair{"You're sharing the Halfway Prize with 5 winners!", 200},
                                      {"You're sharing the Grand Prize with 3 winners!", 333}}) {
      driver::Play(game, 1);
      PressOnUntilScreen(game, "WinStreakEventScreen");
      // Read on the ladder screen, before the reward screen adds the share, so that coins from the
      // level itself do not disturb the comparison.
      const int shown = InventoryHelper::GetInventoryItem(InventoryItemType::Currency1, true);
      game.UntilScreen("WinStreakEventRewardScreen");
      EXPECT_TRUE(ShowsText(text));
      EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1, true), shown + share);
    }
    // The last report is of the second win, which began with five still in the run.
    EXPECT_EQ(SentEvents("win_streak_event").back().parameters.Get<std::string>("prev_ws_user_count"), "5");

    PressOnUntilScreen(game, "WinStreakEventIntroScreenNight");
    game.TapWhenReady("WatchAd");
    PressOnUntilScreen(game, "WinStreakEventScreenNight");
    EXPECT_EQ(State(), EventState::InSecond);
  });
}

TEST_F(WinStreakEventScenario, ADayRunCompletedAfterMidnightIsRemindedOfWithTheDayIntro) {
  // Monday, 23:00 UTC, with a ticket for each ad.
  options.clock += 11 * 3600;
  options.preferences.push_back("inventory_SkipAdTicket=2");
  Launch([](Driver& game) {
    UseShortRun(9, 0.5f);
    JoinFirstRun(game);
    driver::Play(game, 1);
    PressOnUntilScreen(game, "WinStreakEventRewardScreen");
    game.Run(fmt::format("clock {}", 2 * 3600));
    driver::Play(game, 1);
    PressOnUntilScreen(game, "WinStreakEventIntroScreenNight");
    game.TapWhenReady("Close");

    driver::Play(game, 1);
    // Stops at whichever intro comes first, so the check after it tells the two apart and a wrong
    // one does not end in a timeout.
    const auto isIntro = [] {
      return IsScreenOpen("WinStreakEventIntroScreen") || IsScreenOpen("WinStreakEventIntroScreenNight");
    };
    PressOnUntil(game, "the daily intro", isIntro);
    EXPECT_TRUE(IsScreenOpen("WinStreakEventIntroScreen"));
    EXPECT_EQ(State(), EventState::CompletedFirst);

    // Joining from it pays for the ad under the Day stage's trigger.
    game.TapWhenReady("WatchAd");
    game.Wait(1);
    // The first ticket went on joining the run. The last spend is therefore the second ticket, and
    // its custom text must name the daily trigger.
    const auto spends = SentEvents("inventory_spend");
    ASSERT_FALSE(spends.empty());
    EXPECT_EQ(spends.back().parameters.Get<std::string>("custom"), "win_streak_event_1_daily,");
  });
}

// Closing half a second after the tap falls between spending the ticket and starting the run. The
// ticket is gone, so the run must start all the same, only without its start screen.
TEST_F(WinStreakEventScenario, LeavingTheIntroAsTheTicketTearsStillStartsTheRun) {
  options.preferences.push_back("inventory_SkipAdTicket=1");
  Launch([](Driver& game) {
    driver::Play(game, 1);
    PressOnUntilScreen(game, "WinStreakEventIntroScreen");
    game.TapWhenReady("WatchAd");
    game.Wait(0.5f);
    game.Tap("Close");
    game.Wait(2);
    EXPECT_EQ(State(), EventState::InFirst);
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::SkipAdTicket), 0);
    EXPECT_FALSE(IsScreenOpen("WinStreakEventStartScreen"));
  });
}

TEST_F(WinStreakEventScenario, QuittingLosesTheRunAndTheMenuOffersAnother) {
  Launch([](Driver& game) {
    JoinFirstRun(game);
    driver::Play(game, 1);
    BeginLevel(game);
    // Taken inside the level, before quitting drops anyone.
    const int remaining = Helper::GetPersistedData().RemainingCount();
    for (const char* button : {"Settings", "Home", "Quit"}) game.TapWhenReady(button);
    game.UntilScreen("WinStreakEventScreen");
    EXPECT_EQ(State(), EventState::NotParticipated);
    // The count falls by exactly the number of bots that were dropped.
    EXPECT_EQ(Helper::GetPersistedData().RemainingCount() + std::ssize(Helper::LastDroppedBots), remaining);
    PressOnUntilScreen(game, "WinStreakEventIntroScreen");
  });
}

// Lets the clock run out and presses on past the offer, which loses the run. The next level must
// then open as usual, with no win animation left waiting.
TEST_F(WinStreakEventScenario, DecliningTheContinueLosesTheRunAndLeavesAWayOn) {
  Launch([](Driver& game) {
    JoinFirstRun(game);
    BeginLevel(game);
    game.Until(
        "the time to run out", [] { return IsScreenOpen("EndGameOfferScreen"); }, 400);
    PressOnUntilScreen(game, "WinStreakEventScreen");
    EXPECT_EQ(State(), EventState::NotParticipated);
    driver::EnterLevel(game);
    EXPECT_FALSE(Helper::ShouldShowWinAnimation());
  });
}

// A plain restart on the map keeps the run. Being killed after entering a level loses it, even
// though the board was never touched.
TEST_F(WinStreakEventScenario, ARunSurvivesARestartButNotAKillInsideALevel) {
  Launch(JoinFirstRun);
  LaunchAndKill([](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_EQ(State(), EventState::InFirst);
  });
  Launch([](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_EQ(State(), EventState::NotParticipated);
  });
}

TEST_F(WinStreakEventScenario, RunsLapseAfterADayAndCompletedStagesAtMidnight) {
  Launch([](Driver& game) {
    JoinFirstRun(game);
    constexpr int kHour = 3600;
    using enum EventState;
    // Each run starts at noon.
    const std::tuple<EventState, int, EventState> cases[] = {{InFirst, 23, InFirst},
                                                             {InFirst, 25, NotParticipated},
                                                             {InSecond, 13, InSecond},
                                                             {InSecond, 25, NotParticipated},
                                                             {CompletedFirst, 11, CompletedFirst},
                                                             {CompletedFirst, 13, NotParticipated},
                                                             {CompletedSecond, 13, NotParticipated}};
    const WinStreakPersistedData joined = Helper::GetPersistedData();
    for (const auto& [from, hours, to] : cases) {
      // Each case begins with a fresh copy of the joined run, so a lapse in one does not reach the
      // next.
      WinStreakPersistedData run = joined;
      run.EventState = from;
      Helper::SetPersistedData(run);
      WallClock::Shift(hours * kHour);
      // Long enough for the running game to notice the new time and update the state.
      game.Wait(2.5f);
      EXPECT_EQ(State(), to) << EnumName(from) << " after " << hours;
      // Undoes the shift, since the hours of each case count from noon.
      WallClock::Shift(-hours * kHour);
    }
  });
}

// The halfway pot is won, but the clock jumps 25 hours before its reward screen is reached. The
// run lapses, yet the 200 coins must still arrive and the counters must agree with them.
TEST_F(WinStreakEventScenario, APotWonAsTheRunLapsesIsPaidAndShown) {
  Launch([](Driver& game) {
    UseShortRun(9, 0.5f);
    JoinFirstRun(game);
    const int coins = InventoryHelper::GetInventoryItem(InventoryItemType::Currency1);
    driver::Play(game, 1);
    game.Run(fmt::format("clock {}", 25 * 3600));
    game.Wait(2.5f);
    ASSERT_EQ(State(), EventState::NotParticipated);
    PressOnUntil(game, "the menu", driver::IsMenuQuiet);
    EXPECT_GE(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1), coins + 200);
    driver::CheckCounters(game);
  });
}

TEST_F(WinStreakEventScenario, DropsRoundUpInSinglePrecisionAndGrowForFiveStepsAfterAContinue) {
  Launch([](Driver& game) {
    UseShortRun(101, 0.9f);
    JoinFirstRun(game);
    const WinStreakPersistedData joined = Helper::GetPersistedData();
    // Measures the drop at a step without playing up to it. It edits the current run and not the
    // joined one, so that a continue used in between stays recorded, but puts the full field of
    // bots back for each measurement.
    const auto dropAt = [&joined](int step) {
      WinStreakPersistedData run = Helper::GetPersistedData();
      run.WinCount = step;
      run.ParticipantBots = joined.ParticipantBots;
      Helper::SetPersistedData(run);
      Helper::CalculateBotsDrop(gameplay::LevelType::Normal);
      return Helper::LastDroppedBots.size();
    };
    // In single precision 1 - 0.9f comes out slightly above 0.1, and with rounding up any excess
    // over ten bots costs an eleventh.
    EXPECT_EQ(dropAt(3), 11u);
    // The continue is used at step 3, so the larger drops last through step 8, the fifth after it.
    // At step 9 the drop is 11 again.
    GameEventHubHelper::TriggerEvent(GameEventType::EndGameOfferUsed);
    EXPECT_EQ(dropAt(8), 24u);
    EXPECT_EQ(dropAt(9), 11u);

    // Step 9 lies beyond the ladder.
    PressOnUntilScreen(game, "WinStreakEventScreen");
    game.UntilButton("Continue");
  });
}

}  // namespace
}  // namespace belay::test
