#include "driver/counters.h"
#include "driver/play.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

// Monday 18 January 2038, 12:00 UTC: the last days whose epoch seconds fit 32 bits.
constexpr int64_t kLastMonday = 2147428800;
constexpr int kWeek = 7 * 86400;

// A player who claims the daily reward on the Monday before the seconds pass 32 bits and on the Mondays after,
// with the seasonal event's end, a tunable, beyond 32 bits too.
TEST(CalendarScenario, PastJanuary2038TheDailyRewardComesBackAndCountdownsRun) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=40"};
  for (const int weeks : {0, 1, 111}) {
    scenario.options.clock = kLastMonday + weeks * kWeek;
    scenario.Launch([](Driver& game) {
      driver::PressOnUntilScreen(game, "DailyRewardScreen");
      game.TapWhenReady("Claim");
      driver::PressOnUntil(game, "the menu", driver::IsMenuQuiet);
      // Each week's season ends on Wednesday at midnight.
      EXPECT_TRUE(ShowsText("1d 11h")) << testing::PrintToString(driver::VisibleTexts());
    });
  }
}

}  // namespace
}  // namespace belay::test
