/*
 * Plays a level and checks that the HUD keeps up with it: the countdown's digits, colour and
 * warning as time runs out, and the freeze booster's button and bar as it is picked and used. The
 * helpers look up the HUD at each call, so they read the frame just played, and they need an open
 * level.
 */
#include "driver/board.h"
#include "framework/ui/vanu_button.h"
#include "gameplay/hud/ui_manager.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

using namespace gameplay;

UIManager& Hud() { return *UIManager::instance(); }
std::string_view TimerState() { return Hud().timerAnimator->CurrentState(); }
float Warning() { return Hud().noTimeWarning->alpha; }

// As the debug panel sets it.
void SetTimeLeft(Driver& game, float seconds) {
  Level().levelTimeRemaining = seconds;
  game.Step(2);
}

TEST(HudScenario, TheCountdownColoursAsItRunsLowWarnsOnceAndCalmsWhenAContinueLiftsIt) {
  LevelScenario scenario(8);
  scenario.options.preferences.push_back("inventory_Currency1=50000");
  scenario.LaunchIntoLevel([](Driver& game) {
    game.TapAt(driver::EndPoint(0));
    // Rounding would give 00:31 here. The clock loses only two frames before the checks, so it
    // stays above 30 and the state calm.
    SetTimeLeft(game, 30.9f);
    EXPECT_TRUE(ShowsText("00:30")) << "whole seconds, cut toward zero";
    EXPECT_EQ(TimerState(), "Timer_Text_Calm");
    game.Until("30 s left", [] { return Level().levelTimeRemaining <= 30; });
    game.Step();
    EXPECT_EQ(TimerState(), "Timer_Text_Under30");
    SetTimeLeft(game, 15);
    EXPECT_EQ(TimerState(), "Timer_Text_Under15");
    EXPECT_EQ(Warning(), 0);

    // Set just above ten, so that the clock crosses the mark by itself in play.
    SetTimeLeft(game, 10.05f);
    game.Until("10 s left", [] { return Level().levelTimeRemaining <= 10; });
    game.Wait(0.25f);
    EXPECT_GT(Warning(), 0.3f) << "the pulse was started again in a later frame";

    game.Until(
        "the loss", [] { return IsScreenOpen("EndGameOfferScreen"); }, 15);
    EXPECT_TRUE(ShowsText("00:00"));
    game.TapWhenReady("PlayOn");
    game.Until("the board", driver::IsBoardReady);
    EXPECT_EQ(TimerState(), "Timer_Text_Under30");
    EXPECT_EQ(Warning(), 0);
    // Looks again later, since a pulse that still ran could happen to be at zero at the first
    // look.
    game.Wait(0.5f);
    EXPECT_EQ(Warning(), 0);
  });
}

TEST(HudScenario, TheFreezeButtonShowsWhileSelectedAndItsBarDrainsAfterTheSnowballLands) {
  LevelScenario(8).LaunchIntoLevel([](Driver& game) {
    const auto useShown = [] { return Hud().boosterTimeFreezeButton->GetNode().IsActive(); };
    const auto barShown = [] { return Hud().boosterFreezeTimer->IsActive(); };
    const auto bar = [] { return Hud().boosterFreezeTimerSlider->Value(); };
    for (const bool selected : {true, false, true}) {
      game.Tap("TimeFreeze");
      EXPECT_EQ(useShown(), selected);
      game.Wait(0.8f);
    }
    EXPECT_FALSE(barShown());
    game.Tap("UseFreeze");
    EXPECT_FALSE(useShown());

    game.Until("the snowball's landing", barShown, 2);
    EXPECT_EQ(bar(), 1);
    game.Wait(0.45f);
    EXPECT_EQ(bar(), 1) << "the bar waits while the frost comes";
    game.Wait(2.3f);
    // This is 0.45 + 2.3 = 2.75 s after the landing. A bar that drains from 0.5 s to 5 s then has
    // (5 - 2.75) / 4.5 = 0.5 left.
    EXPECT_NEAR(bar(), 0.5f, 0.03f);
    game.Wait(2);
    EXPECT_TRUE(barShown());
    game.Wait(0.3f);
    EXPECT_FALSE(barShown()) << "gone five seconds after the landing";
  });
}

}  // namespace
}  // namespace belay::test
