/*
 * Plays levels to check the Hypercharge: twelve wins in a row charge it, and a charge adds ten
 * seconds to the next level until a loss takes it away. Player seeds the level and the win count
 * through saved preferences, and the tests then win, quit, run out of time or kill the game. They
 * look at the level's time and the win count, and two of them at the screens that the feature
 * opens.
 */
#include "economy/level_loss.h"
#include "framework/screens/screen_manager.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "live_events/hypercharge/hyper_charge_in_game_screen_parameters.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

using live_events::HyperChargeHelper;

constexpr float kPlainTime = 60;
constexpr float kChargedTime = 70;

// The win count can be seeded directly, so a test can begin one win short of a charge, or past it,
// without playing there.
struct Player : LevelScenario {
  static constexpr int kLastLevelPlayed = 35;

  Player(int level, int wins) : LevelScenario(kLastLevelPlayed) {
    options.preferences = {fmt::format("MainLevelIndex={}", level), fmt::format("HyperChargeWinCount={}", wins)};
    options.tunables.emplace_back("HyperchargeOpenLevel=21");
  }

  // Removes the tunable that puts the saga's start at level 1000, far beyond the levels played
  // here.
  void UseMap() { std::erase(options.tunables, "SagaStartLevel=1000"); }
};

// Exact comparison of the result works only while the level's clock has not begun to run.
float NextLevelTime(Driver& game) {
  driver::EnterLevel(game);
  return Level().levelTimeRemaining;
}

void Quit(Driver& game) {
  for (const char* button : {"Settings", "Home", "Quit"}) game.TapWhenReady(button);
  game.Wait(2);
}

void Lose(Driver& game) {
  RunOutOfTime(game);
  Decline(game);
  game.Wait(2);
}

// The win at level 20 comes before the open level and does not count, so twelve wins from there
// leave 11, from levels 21 to 31. One more fills the charge, which outlasts a further win and a
// restart.
TEST(Hypercharge, CountsFromItsOpenLevelAndAddsTimeFromTheTwelfthWin) {
  Player player(20, 0);
  player.Launch([](Driver& game) {
    driver::Play(game, 12);
    EXPECT_EQ(NextLevelTime(game), kPlainTime);
    EXPECT_EQ(HyperChargeHelper::WinCount(), 11);
    driver::Play(game, 1);
    EXPECT_EQ(NextLevelTime(game), kChargedTime);
    EXPECT_FALSE(ClockRuns(game));
    driver::Play(game, 1);
  });
  player.Launch([](Driver& game) { EXPECT_EQ(NextLevelTime(game), kChargedTime); });
}

// Below twelve a loss costs nothing; at twelve or above it resets the count to 0, whether the
// player quits, runs out of time or is cut off.
TEST(Hypercharge, ALossEndsAFullChargeButSparesAPartOne) {
  for (const auto& [wins, left] : {std::pair{11, 11}, {12, 0}, {15, 0}}) {
    SCOPED_TRACE(wins);
    const auto expectLeft = [left = left](Driver& game) {
      EXPECT_EQ(NextLevelTime(game), kPlainTime);
      EXPECT_EQ(HyperChargeHelper::WinCount(), left);
    };
    for (const auto giveUp : {Quit, Lose}) {
      Player player(22, wins);
      player.UseMap();
      player.LaunchIntoLevel([&](Driver& game) {
        game.TapAt(driver::EndPoint(0));
        game.Wait(1);
        giveUp(game);
        expectLeft(game);
      });
    }
    // The kill comes on entering the level, before any tap on the board, and still counts as a
    // loss at the next launch.
    Player killed(22, wins);
    killed.LaunchAndKill(driver::EnterLevel);
    killed.Launch(expectLeft);
  }
}

// The saved count of a full charge is wiped, not just ignored.
TEST(Hypercharge, SwitchingItOffClearsTheCount) {
  Player player(22, 12);
  player.options.tunables.emplace_back("HyperchargeEnabled=false");
  player.Launch([](Driver& game) {
    EXPECT_EQ(NextLevelTime(game), kPlainTime);
    EXPECT_EQ(HyperChargeHelper::WinCount(), 0);
  });
}

TEST(Hypercharge, TheMenuCelebratesOnceAndExplainsAgainAfterTheLoss) {
  Player player(22, 11);
  player.UseMap();
  player.Launch([](Driver& game) {
    driver::Play(game, 1);
    PressOnUntilScreen(game, "HyperChargeActivationScreen");
    EXPECT_TRUE(ShowsText("12/12"));
    driver::PressOnUntil(game, "the menu", [] { return CanTap("Hypercharge"); });
    EXPECT_TRUE(ShowsText("Active"));

    driver::Play(game, 1);
    // The check sits inside the polled condition, so it looks for the screens at each poll on the
    // way to the board, not only at the end.
    driver::PressOnUntil(game, "a level", [] {
      EXPECT_FALSE(IsScreenOpen("HyperChargeActivationScreen") || IsScreenOpen("HyperChargeScreen"));
      return driver::IsBoardReady();
    });
    game.TapAt(driver::EndPoint(0));
    Quit(game);
    PressOnUntilScreen(game, "HyperChargeScreen");
    game.Wait(0.5f);
    EXPECT_TRUE(ShowsText("Beat 12 levels to activate the Hypercharge!"));
  });
}

// With no targets there are no strikes, yet the screen must still complete and close, or the level
// behind it would be stuck.
TEST(Hypercharge, TheLightningScreenCompletesOnceAndLeavesWithOrWithoutTargets) {
  for (const size_t targets : {0u, 2u}) {
    SCOPED_TRACE(targets);
    Player player(22, 12);
    player.LaunchIntoLevel([targets](Driver& game) {
      game.Wait(3);
      int completions = 0, strikes = 0;
      live_events::HyperChargeInGameScreenParameters parameters;
      // Both items hold copies of one callback that refers to the same counter, so two targets
      // give two strikes.
      parameters.targetPositionItems.assign(targets, {Vec3(0), [&strikes] { ++strikes; }});
      parameters.onComplete = [&completions] { ++completions; };
      ScreenManager::ShowScreen(ScreenType::HyperChargeInGameScreen, parameters);
      game.Wait(0.45f);
      EXPECT_EQ(completions, 0) << "the bolts come first";
      game.Wait(3);
      EXPECT_EQ(completions, 1);
      EXPECT_EQ(strikes, static_cast<int>(targets));
      EXPECT_FALSE(IsScreenOpen("HyperChargeInGameScreen"));
    });
  }
}

}  // namespace
}  // namespace belay::test
