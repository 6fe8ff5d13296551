/*
 * Follows single levels from load to end: won, lost, continued, skipped, restarted or quit. The
 * scripts play through the driver, or call the level and the event hub directly where an ending
 * has to come at an exact moment, and then compare the events reported with the coins, the level
 * index and the clock. Levels start with the clock stopped, so a test that waits for the loss must
 * first touch a climber. Most of them use level 8, which has a minute to play.
 */
#include "driver/board.h"
#include "engine/scene/scenes.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/board/movable.h"
#include "gameplay/board/rope_element.h"
#include "gameplay/hud/ui_manager.h"
#include "gameplay/progress/level_helper.h"
#include "gameplay/progress/level_success_streak_counter.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

using namespace gameplay;

int Coins() { return InventoryHelper::GetInventoryItem(InventoryItemType::Currency1); }

// Needs a loaded level with at least one rope, as neither lookup is checked. The reference is good
// only while that level's scene stands.
Movable& FirstClimber() { return *Scenes::Root().GetInChildren<RopeElement>()->GetMovables().front(); }

// Converted to the driver's coordinates, so that the result can be passed straight to Down, Move
// and TapAt.
Vec2 PlaceOf(const Component& piece) { return driver::ToDriverPoint(piece.GetNode().LocalToScreen().origin); }

// As when the last climbers land, whatever has happened meanwhile.
void LandEveryRope() {
  // Only the level is told of the landing; the ropes themselves stay in the scene, so this can be
  // called at whatever point a test needs.
  for (RopeElement* rope : Scenes::Root().GetAllInChildren<RopeElement>()) Level().OnRopeElementDestroyed(*rope);
}

// The clock must already be running. The wait of 70 outlasts the 60 seconds of level 8.
void RunOutOfTime(Driver& game) {
  game.Until(
      "the loss", [] { return IsScreenOpen("EndGameOfferScreen"); }, 70);
}

TEST(LevelFlowScenario, AWinIsReportedPaidAndKept) {
  Scenario scenario;
  scenario.LaunchAndKill([](Driver& game) {
    driver::EnterLevel(game);
    // Read once the level is entered, so that the difference is what this one win paid.
    const int coins = Coins();
    driver::Play(game, 1);
    EXPECT_FALSE(UIManager::instance()->hudWithTime->IsActive());
    EXPECT_EQ(Coins() - coins, LevelHelper::GetRewardDataForLevel(1).at(0).Amount);
    EXPECT_EQ(Reported("level_start", "level_folder"), "MainLevels1/level1.txt");
    EXPECT_EQ(Reported("level_success", "complete_type"), "success");
    // Comparing the two events shows that all ropes were counted without fixing how many the level
    // has.
    EXPECT_EQ(Reported("level_success", "rope_element_completed"), Reported("level_start", "rope_element_count"));
    EXPECT_THAT(Reported("level_success", "move_1_10_sequence"), testing::MatchesRegex("([0-9]+-[0-9]+-[0-9]+,)+"));
    EXPECT_EQ(Reported("level_success", "extra_metrics"), "0,0,0,0,0,0,1.0,0,0,0,0,0,0,0");
    EXPECT_EQ(SentEvents("Level_1_completed").size(), 1);
  });
  // The first launch was killed right after its win, so that win must already have been stored:
  // one win before and two now make a streak of 3 and lead from level 1 to level 4.
  scenario.Launch([](Driver& game) {
    driver::Play(game, 2);
    EXPECT_EQ(LevelHelper::GetLevelIndex(), 4);
    EXPECT_EQ(LevelSuccessStreakCounter::GetStreak(), 3);
  });
}

TEST(LevelFlowScenario, TimeRunningOutMidDragReturnsTheClimberAndARetryCountsAnAttempt) {
  LevelScenario(8).LaunchIntoLevel([](Driver& game) {
    EXPECT_FALSE(ClockRuns(game));
    EXPECT_TRUE(ShowsText("01:00"));
    Movable& climber = FirstClimber();
    const Vec2 home = PlaceOf(climber);
    // The pointer goes down and moves but is not lifted, so the time runs out with the climber
    // still held.
    game.Down(home);
    game.Move(home + Vec2(8, 8));
    EXPECT_TRUE(ClockRuns(game));
    RunOutOfTime(game);
    game.Wait(1);
    // Lifting the finger after the loss must not drop the climber anywhere else: it is back within
    // one point of its start, and its slot still holds it.
    game.Up();
    EXPECT_LT(glm::distance(PlaceOf(climber), home), 1);
    EXPECT_EQ(climber.climberSlot->movable.Get(), &climber);
    EXPECT_EQ(Reported("level_fail", "complete_type"), "fail");
    EXPECT_EQ(Reported("level_fail", "play_time_secs"), "(absent)");

    driver::EnterLevel(game);
    EXPECT_EQ(Reported("level_start", "level_index"), "8");
    EXPECT_EQ(Reported("level_start", "attempt_count"), "2");
  });
}

TEST(LevelFlowScenario, AContinueGivesItsSecondsAndWinsIfTheLastRopeLandedMeanwhile) {
  LevelScenario scenario(8);
  // Appended rather than assigned, so that preferences LevelScenario has already set are kept.
  scenario.options.preferences.insert(scenario.options.preferences.end(),
                                      {"inventory_Currency1=50000", "RewardedTestAutoSuccess=1"});
  scenario.options.tunables.push_back("EgoRewardedStartAttempt=1");
  scenario.LaunchIntoLevel([](Driver& game) {
    // This first touch starts the clock, without which the loss would not come.
    game.TapAt(PlaceOf(FirstClimber()));
    for (const auto& [button, seconds] : {std::pair("WatchAd", 15), {"PlayOn", 30}}) {
      RunOutOfTime(game);
      game.TapWhenReady(button);
      game.Until("the board", driver::IsBoardReady);
      // The time had run out, so what remains is just what the continue gave. The tolerance allows
      // for the clock already running again.
      EXPECT_NEAR(Level().levelTimeRemaining, seconds, 0.5);
      EXPECT_TRUE(ClockRuns(game));
    }
    // The ropes land while the offer is open. That alone must not win; the level is won only once
    // PlayOn has been taken, with no further move.
    RunOutOfTime(game);
    LandEveryRope();
    EXPECT_TRUE(SentEvents("level_success").empty());
    game.TapWhenReady("PlayOn");
    game.Wait(1);
    // By now PlayOn has been taken twice and the ad once.
    EXPECT_THAT(Reported("level_success", "extra_metrics"), testing::StartsWith("2,1,0,"));
  });
}

TEST(LevelFlowScenario, ARopeLandingAfterASkipRestartOrQuitWinsNothing) {
  struct Ending {
    Scenario::Script act;
    const char* event;
    const char* completeType;
    const char* nextScene;
    int nextLevel;
  };
  // The script runs long after this call has returned, so it captures the event and its parameters
  // by value.
  const auto trigger = [](GameEventType event, Parameters parameters = {}) {
    return [=](Driver&) { GameEventHubHelper::TriggerEvent(event, parameters); };
  };
  // A skip is reported as a success and moves on to level 9; the other endings are failures that
  // stay on 8. A quit leads to the menu, except with the win streak parameter, which leads back
  // into the game.
  const Ending endings[] = {
      {trigger(GameEventType::LevelSkip), "level_success", "skip", "Menu", 9},
      {[](Driver& game) { game.Tap("Restart"); }, "level_fail", "restart", "Game", 8},
      {trigger(GameEventType::Quit), "level_fail", "quit", "Menu", 8},
      {trigger(GameEventType::Quit, {{"win_streak_event_failed", true}}), "level_fail", "quit", "Game", 8}};
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.completeType);
    LevelScenario(8).LaunchIntoLevel([&](Driver& game) {
      const int coins = Coins();
      game.TapAt(PlaceOf(FirstClimber()));
      ending.act(game);
      // Lands the ropes before waiting for the next scene, when the ending is already decided. A
      // late win would show as a second event, a further level or extra coins.
      LandEveryRope();
      game.UntilScene(ending.nextScene);
      EXPECT_EQ(Reported(ending.event, "complete_type"), ending.completeType);
      EXPECT_EQ(SentEvents("level_success").size() + SentEvents("level_fail").size(), 1);
      EXPECT_EQ(LevelHelper::GetLevelIndex(), ending.nextLevel);
      EXPECT_EQ(Coins(), coins);
    });
  }
}

TEST(LevelFlowScenario, TheLevelIsTimedFromItsLoadAndThePlayFromTheFirstMove) {
  LevelScenario(8).LaunchIntoLevel([](Driver& game) {
    std::optional<float> firstMove;
    // The callback writes to a local of this script, so the event has to arrive before the script
    // returns; Solve makes the first move.
    GameEventHubHelper::Register(&Level(), GameEventType::OnFirstMove, {.distribute = [&](Parameters& parameters) {
      firstMove = parameters.Get<float>("first_move_time");
    }});
    game.Wait(2);
    const float beforeFirstMove = Level().TimeSinceLevelLoad();
    driver::Solve(game);
    ASSERT_TRUE(firstMove);
    EXPECT_NEAR(*firstMove, beforeFirstMove, 0.5);
    const std::string level = Reported("level_success", "level_time_secs");
    EXPECT_THAT(level, testing::MatchesRegex("[0-9]+\\.[0-9]"));
    // The two times differ by the wait before the first move. Rounding to a tenth can shift each
    // by 0.05, together 0.1, which 0.11 just admits.
    EXPECT_NEAR(std::stof(level) - std::stof(Reported("level_success", "play_time_secs")), *firstMove, 0.11);
  });
}

TEST(LevelFlowScenario, TheDefaultFailScreenOffersItsSkipFromTheConfiguredAttemptOn) {
  LevelScenario scenario(8);
  scenario.options.tunables.push_back("NoEgoSkipStartAttempt=2");
  scenario.LaunchIntoLevel([](Driver& game) {
    for (int attempt = 1; attempt <= 3; ++attempt) {
      SCOPED_TRACE(attempt);
      game.TapAt(driver::EndPoint(0));
      // Opened directly, so that no attempt has to wait for its clock to run out.
      ScreenManager::ShowScreen(ScreenType::DefaultFailScreen);
      game.UntilButton("Retry");
      // With the tunable at 2, attempts 1 and 2 offer no skip, and attempt 3 is the first that
      // does.
      EXPECT_EQ(CanTap("Skip"), attempt > 2);
      // The last round leaves the screen open for the tap on Skip below.
      if (attempt < 3) {
        game.Tap("Retry");
        driver::EnterLevel(game);
      }
    }
    game.Tap("Skip");
    game.UntilScene("Menu");
    EXPECT_EQ(Reported("level_success", "complete_type"), "skip");
    EXPECT_EQ(LevelHelper::GetLevelIndex(), 9);
  });
}

TEST(LevelFlowScenario, OddLevelsPastFortyHaveTenSecondsLess) {
  // Level 39 is odd but below the limit and 42 is past it but even, so both keep 60 seconds; 41
  // meets both conditions and gets 50.
  for (const auto& [level, seconds] : {std::pair(39, "60"), {41, "50"}, {42, "60"}}) {
    LevelScenario(level).LaunchIntoLevel(
        [seconds = seconds](Driver&) { EXPECT_EQ(Reported("level_start", "time_limit"), seconds); });
  }
}

TEST(LevelFlowScenario, AHyperchargedWinReportsItsBonusSecondsAndTheStreakBothCappedAndWhole) {
  LevelScenario scenario(60);
  scenario.options.preferences.push_back("HyperChargeWinCount=12");
  scenario.options.preferences.push_back("WinStreakMultiplierStreakCount=9");
  scenario.Launch([](Driver& game) {
    driver::Play(game, 1);
    // The bonus comes after the start is reported.
    EXPECT_EQ(Reported("level_start", "time_limit"), "60");
    // Ten seconds more than the start reported.
    EXPECT_EQ(Reported("level_success", "time_limit"), "70");
    // The seventh value varies with the play and is matched by its form alone; the 9 and the 12
    // equal the preferences set above.
    EXPECT_THAT(Reported("level_success", "extra_metrics"),
                testing::MatchesRegex(R"(0,0,0,0,0,0,[0-9]+\.[0-9],0,7,0,9,1,12,0)"));
  });
}

TEST(LevelFlowScenario, PastTheLastFileTheNumbersGoOnWhileTheFilesLoopFromTheLoopStart) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=150"};
  // Keyed by the file.
  scenario.options.tunables = {R"(LevelTimeOverrides={"levelTimeOverrides":[{"level":50,"levelTime":45}]})"};
  scenario.Launch([](Driver& game) {
    // The shipped index has 100 files and loops from the 50th.
    const std::pair<int, const char*> levels[] = {{150, "level99.txt"}, {151, "level100.txt"}, {152, "level50.txt"}};
    // Files 50 to 100 make a loop of 51, first entered at level 101. Level 151 is 50 further on
    // and gets file 100; level 152 wraps round to file 50.
    for (const auto& [level, file] : levels) {
      driver::EnterLevel(game);
      EXPECT_TRUE(ShowsText(fmt::format("Level {}", level)));
      driver::Play(game, 1);
      EXPECT_EQ(Reported("level_success", "level_folder"), std::string("MainLevels1/") + file);
      EXPECT_EQ(Reported("level_success", "main_level_index"), std::to_string(level));
      EXPECT_EQ(LevelHelper::GetLevelIndex(), level + 1);
    }
    // The last win was level 152 on file 50, so the override given for 50 applies and sets 45
    // seconds.
    EXPECT_EQ(Reported("level_success", "level_type"), "SuperHard");
    EXPECT_EQ(Reported("level_success", "time_limit"), "45");
    EXPECT_EQ(SentEvents("Level_150_completed").size(), 1);
    // Level 151 was won too, yet it sends no event of its own as 150 does.
    EXPECT_TRUE(SentEvents("Level_151_completed").empty());
  });
}

}  // namespace
}  // namespace belay::test
