#include "driver/play.h"
#include "economy/endgame/fail_warning_helper.h"
#include "economy/level_loss.h"
#include "engine/scene/scenes.h"
#include "live_events/win_streak_prebooster/win_streak_pre_booster_helper.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

// The level moves on before the pre-booster track counts a win, so the win that reaches its open level counts.
TEST(Orders, TheWinThatReachesTheTracksOpenLevelCountsOnIt) {
  Scenario player;
  player.options.preferences = {"MainLevelIndex=13"};
  player.options.tunables = {"WinStreakPreBoosterEnabled=true", "WinStreakPreBoosterOpenLevel=14"};
  player.Launch([](Driver& game) {
    driver::Play(game, 1);
    EXPECT_EQ(live_events::WinStreakPreBoosterHelper::GetProgressCount(), 1);
  });
}

// With a win streak and a life at stake, the fail screen warns of the streak first, and the quit sentence joins the
// life on with "and".
TEST(Orders, TheLossWarningsComeInTheOrderOfTheTable) {
  Scenario player;
  player.options.preferences = {"MainLevelIndex=8", "WinStreakMultiplierStreakCount=3"};
  player.Launch([](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_EQ(economy::FailWarningHelper::GetQuitWarningString(),
              "You will lose your progress in Win Streak Multiplier and one life!");

    RunOutOfTime(game);
    std::vector<std::string> shown;
    game.UntilButton("NoThanks");
    while (CanTap("NoThanks")) {
      game.Tap("NoThanks");
      game.Wait(0.4f);
      for (const char* type : {"WinStreakMultiplier", "LoseLife"}) {
        const std::string name = std::string("FailWarning") + type;
        if (Scenes::Root().Find(name)) shown.push_back(name);
      }
    }
    EXPECT_THAT(shown, testing::ElementsAre("FailWarningWinStreakMultiplier", "FailWarningLoseLife"));
  });
}

}  // namespace
}  // namespace belay::test
