/*
 * Checks the weekly seasonal event, in which level wins earn points towards stages that the player
 * can then buy. Join writes a saved event and sets the clock inside one of two weeks, one themed
 * with hats and one with hearts, and the tests then play levels or raise the game's own events to
 * move the progress. Some tests launch the scenario again to see what was saved, what a kill left
 * unpaid and what a new week resets. The last one checks the validation of the level duration list
 * by itself.
 */
#include <set>

#include <gtest/gtest.h>

#include "driver/board.h"
#include "driver/play.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/notifications/daily_reminder_helper.h"
#include "gameplay/controller/game_controller.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using live_events::SeasonalEventData;
using live_events::SeasonalEventHelper;

constexpr int kDay = 86400;
// Mondays in the stand-in's calendar; each event ends a day and a half later.
constexpr int kHatWeek = 1767614400;
// Exactly seven days on, so the weekday and the hour stay the same and only the event's theme
// changes.
constexpr int kHeartWeek = kHatWeek + 7 * kDay;

int Progress() { return SeasonalEventData::GetPersistedData().Progress; }
int Axes() { return InventoryHelper::GetInventoryItem(InventoryItemType::Booster1); }
// Raises the event of a successful move without touching the board. This lets a test time its
// moves exactly, and game_over=false keeps them from counting as the level's last.
void Move() { GameEventHubHelper::TriggerEvent(GameEventType::MoveSuccess, {{"game_over", false}}); }

void ReachScreen(Driver& game, const char* screen) {
  driver::PressOnUntil(game, screen, [screen] { return IsScreenOpen(screen); });
}

class SeasonalEvent : public testing::Test {
 protected:
  // Must come before the launch. The event is saved as already begun and ends 36 hours after the
  // clock's start. With wasShown false its screen has yet to be shown for the first time, which is
  // how the purchase tests get to it. Preferences are replaced as a whole.
  void Join(int week, int progress = 0, bool wasShown = true) {
    const live_events::SeasonalEventPersistedData data{
        .EventStartTime = 1, .EventEndTime = week + kDay * 3 / 2, .Progress = progress, .IsFirstShown = wasShown};
    scenario.options.clock = week;
    scenario.options.preferences = {"MainLevelIndex=25", "SeasonalEventPersistedData=" + ToJson(data)};
  }

  Scenario scenario;
};

TEST_F(SeasonalEvent, HatsNeedAWinBeforeTheRingRunsOut) {
  Join(kHatWeek);
  // The first win is at level 25, which has no entry here. Level 26 allows two seconds, too few
  // for the driver to win in, and level 27 allows ten.
  scenario.options.tunables = {
      R"(SeasonalEventGamePlayDurations={"LevelData":[{"Level":26,"Duration":2},{"Level":27,"Duration":10}]})"};
  scenario.Launch([](Driver& game) {
    driver::Play(game, 1);
    const int earned = Progress();
    EXPECT_GE(earned, 10);
    driver::Play(game, 1);
    EXPECT_EQ(Progress(), earned);
    // The win that came too late is still reported, though it earned nothing.
    EXPECT_EQ(SentEvents("seasonal_event").size(), 2u);

    // The ring stands still while the settings are open, as the level's clock does.
    driver::EnterLevel(game);
    game.TapAt(driver::EndPoint(0));
    game.TapWhenReady("Settings");
    // Eight seconds here and a win that takes more than two would use up level 27's ten if the
    // ring ran on, so any gain below shows that it stood still.
    game.Wait(8);
    game.TapWhenReady("Close");
    driver::Play(game, 1);
    EXPECT_GT(Progress(), earned);
  });
}

// From 290 points one level played by the driver brings at least 15 more, enough to make the
// event's screen come up on the map.
TEST_F(SeasonalEvent, QuickMovesReachAStageAndTheMenuShowsIt) {
  Join(kHeartWeek, 290);
  scenario.Launch([](Driver& game) {
    driver::Play(game, 1);
    EXPECT_GE(Progress(), 290 + 5 * 3);
    ReachScreen(game, "SeasonalEventScreenValentine");
    game.UntilButton("Buy");
    driver::EnterLevel(game);
    // The screen has been seen for this stage, so the menu has no reason to bring it up again.
    EXPECT_FALSE(SeasonalEventHelper::ShouldShowInFlow(true));
  });
}

// Two moves, a visit to the settings and a third move make one combo of three. Five seconds of
// play then let it lapse, and another visit must not revive it, so the fourth move starts a new
// one.
TEST_F(SeasonalEvent, AComboWaitsForTheSettingsButALapsedOneStaysOver) {
  Join(kHeartWeek);
  scenario.Launch([](Driver& game) {
    const auto visitSettings = [&game] {
      game.TapWhenReady("Settings");
      // Longer than the five seconds that end a combo in play, so the combo survives only if its
      // clock stops here.
      game.Wait(6);
      game.TapWhenReady("Close");
      game.Wait(0.5f);
    };
    driver::EnterLevel(game);
    game.TapAt(driver::EndPoint(0));
    Move();
    Move();
    visitSettings();
    Move();
    game.Wait(5);
    visitSettings();
    Move();
    // The success is raised by hand with the level's real parameters. The listeners add theirs to
    // the returned set, from which the combo details are read.
    const Parameters level = GameEventHubHelper::TriggerEvent(
        GameEventType::LevelSuccess, gameplay::GameController::instance()->GetLevelSuccessParameters());
    const std::string details = level.Get<std::string>("combo_details").value_or("");
    EXPECT_TRUE(details.starts_with("3|2|1|") && details.ends_with("|3|")) << details;
    EXPECT_EQ(Progress(), 15);
  });
}

// The move before the skip would have counted towards a win. Hearts reach the progress only with a
// success, so a skip leaves it at zero.
TEST_F(SeasonalEvent, ASkippedLevelEarnsNoHearts) {
  Join(kHeartWeek);
  scenario.Launch([](Driver& game) {
    driver::EnterLevel(game);
    game.TapAt(driver::EndPoint(0));
    Move();
    GameEventHubHelper::TriggerEvent(GameEventType::LevelSkip);
    game.UntilScene("Menu");
    EXPECT_EQ(Progress(), 0);
  });
}

// Buys the stage reached with 700 points and follows the rewards from the analytics through the
// reward screen into the inventory. The relaunch a week later then has to begin a new event at
// zero.
TEST_F(SeasonalEvent, APurchasePaysItsStageOnceAndNextWeekStartsAfresh) {
  Join(kHatWeek, 700, false);
  scenario.Launch([](Driver& game) {
    ReachScreen(game, "SeasonalEventScreenChristmas");
    const int before = Axes();
    game.TapWhenReady("Buy");
    game.TapWhenReady("ConfirmPurchase");
    game.UntilScreen("RewardScreen");
    // Each reward of the stage is a gain of its own.
    std::vector<std::string> gains;
    for (const driver::SentEvent& gain : SentEvents("inventory_gain")) {
      // Gains from other sources are passed over, so the list holds the purchase alone, one text
      // for each event sent.
      if (gain.parameters.Get<std::string>("source") != "seasonal_event") continue;
      gains.emplace_back();
      for (const auto& [key, amount] : gain.custom) {
        if (key.ends_with("_gain")) gains.back() += fmt::format("{}={} ", key, amount.ToText());
      }
    }
    EXPECT_THAT(gains, testing::ElementsAre("currency_1_gain=18000 ", "booster_1_gain=6 ", "booster_2_gain=6 ",
                                            "unlimited_life_timed_gain=10800 "));
    // The menu's later pop-ups wait until the rewards have landed.
    std::set<std::string> covering;
    // Notes whatever lies on top of the reward screen. The last name is the topmost, and there is
    // one to read because the reward screen was just found open.
    game.afterStep = [&covering] {
      const std::vector<std::string> screens = driver::OpenScreenNames();
      if (IsScreenOpen("RewardScreen") && screens.back() != "RewardScreen") covering.insert(screens.back());
    };
    // Claim is tapped whenever it is ready until the screen has gone, with short waits so that the
    // hook above sees the steps between.
    while (IsScreenOpen("RewardScreen")) {
      if (CanTap("Claim")) game.Tap("Claim");
      game.Wait(0.2f);
    }
    game.afterStep = nullptr;
    EXPECT_THAT(covering, testing::IsEmpty());
    game.UntilScreen("FreeChestIntroScreen");
    driver::EnterLevel(game);
    EXPECT_EQ(Axes(), before + 6);
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Booster1, true), Axes());
    // Buying the stage closes the event, even though its end time has not come.
    EXPECT_FALSE(SeasonalEventHelper::IsEventActive());
  });
  // Only the clock changes. The saved event is still the bought one from the week before, and the
  // game itself has to replace it.
  scenario.options.clock = kHeartWeek;
  scenario.Launch([](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_TRUE(SeasonalEventHelper::IsEventActive());
    EXPECT_EQ(Progress(), 0);
  });
}

TEST_F(SeasonalEvent, APurchasePaidJustBeforeAKillArrivesAtTheNextStart) {
  Join(kHatWeek, 300, false);
  scenario.LaunchAndKill([](Driver& game) {
    ReachScreen(game, "SeasonalEventScreenChristmas");
    // Starts from zero axes, so that any found at the next start must come from the purchase.
    InventoryHelper::SetInventoryItem(InventoryItemType::Booster1, 0);
    game.TapWhenReady("Buy");
    game.TapWhenReady("ConfirmPurchase");
    // Confirms that the kill comes before anything was delivered.
    ASSERT_EQ(Axes(), 0);
  });
  // The first launch delivers the three axes. The second shows that they are not delivered again.
  for (int launch = 0; launch < 2; ++launch) {
    scenario.Launch([](Driver& game) {
      driver::EnterLevel(game);
      EXPECT_EQ(Axes(), 3);
      EXPECT_TRUE(SeasonalEventHelper::IsEventCompleted());
    });
  }
}

// The bar ends at stage two, so 240 and 30 make 250 and not 270, while the report still names all
// 30 as collected. With the bar full the next win reports 0, and the second trigger raises no
// collection.
TEST_F(SeasonalEvent, PointsStopAtTheTopAndAStageCountsFromItsPoints) {
  Join(kHatWeek, 240);
  scenario.options.tunables = {"SeasonalEventStage1Points=100", "SeasonalEventStage2Points=250"};
  scenario.Launch([](Driver& game) {
    driver::EnterLevel(game);
    int collections = 0;
    SeasonalEventHelper::OnProgress.Subscribe(kForever, [&collections](int, float) { ++collections; });
    const auto lastReport = [] { return SentEvents("seasonal_event").back().parameters; };
    // Calls the helper directly with chosen points, then sends the report that a finished level
    // would bring.
    const auto win = [](float points) {
      Parameters level;
      SeasonalEventHelper::OnLevelSuccess(level, points, points);
      SeasonalEventHelper::SendAnalyticsData();
    };
    win(30);
    EXPECT_EQ(Progress(), 250);
    EXPECT_EQ(lastReport().Get<std::string>("item_collected"), "30");
    EXPECT_EQ(lastReport().Get<std::string>("is_stage_2_reached"), "true");
    SeasonalEventHelper::TriggerCollection();
    // Once the bar is full, a further win brings nothing to show.
    win(30);
    EXPECT_EQ(lastReport().Get<std::string>("item_collected"), "0");
    SeasonalEventHelper::TriggerCollection();
    EXPECT_EQ(collections, 1);

    // Back to zero and active again, to test the edge of stage one. 100 points reach the phase,
    // but the level is recorded only at 101, as the 25 the player is on.
    SeasonalEventData::ResetEvent();
    SeasonalEventHelper::UpdateEventStatus();
    SeasonalEventHelper::IncreaseSeasonalEventProgress(100);
    EXPECT_EQ(SeasonalEventHelper::GetActivePhase(), 1);
    EXPECT_EQ(SeasonalEventData::GetPersistedData().EventCompleteLevel, 0) << "equal is not past";
    SeasonalEventHelper::IncreaseSeasonalEventProgress(1);
    EXPECT_EQ(SeasonalEventData::GetPersistedData().EventCompleteLevel, 25);

    // From Thursday noon, before the Friday on which the event starts.
    game.Run(fmt::format("clock {}", -4 * kDay));
    std::vector<int> days;
    // Raises the daily reminder for six days in turn. The listeners fill contents, and a day is
    // kept if the event's own title is among them.
    for (int day = 0; day < 6; ++day) {
      std::vector<NotificationContent> contents;
      DailyReminderHelper::OnDailyNotificationTriggered.Raise(contents, day, 20);
      if (std::ranges::count(contents, "Love is on the roads !", &NotificationContent::Title)) days.push_back(day);
    }
    // Odd days, until the event ends on Wednesday at midnight.
    EXPECT_THAT(days, testing::ElementsAre(1, 3));
  });
  scenario.options.tunables = {"SeasonalEventEnabled=false"};
  scenario.Launch([](Driver& game) {
    driver::EnterLevel(game);
    // Switching the event off wipes the saved progress back to its defaults. Comparing the JSON
    // covers whatever is stored, not just the progress.
    EXPECT_EQ(ToJson(SeasonalEventData::GetPersistedData()), ToJson(live_events::SeasonalEventPersistedData()));
  });
}

// An empty list is valid, but a missing one is not. A level of zero, a left-out duration and text
// that does not parse are refused as well.
TEST(SeasonalEventLevelData, TakesOnlyAListOfPositiveEntries) {
  const std::pair<const char*, bool> cases[] = {{R"({"LevelData":[]})", true},
                                                {R"({"LevelData":[{"Level":1,"Duration":30}]})", true},
                                                {R"({"LevelData":[{"Level":0,"Duration":30}]})", false},
                                                {R"({"LevelData":[{"Level":1}]})", false},
                                                {"{}", false},
                                                {"{", false}};
  for (const auto& [text, isValid] : cases) {
    EXPECT_EQ(live_events::SeasonalEventLevelData::TryValidate(text, false), isValid) << text;
  }
}

}  // namespace
}  // namespace belay::test
