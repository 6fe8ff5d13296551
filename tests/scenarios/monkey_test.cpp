/*
 * Lets the monkey play from four starting points, twice on each Scenario. The first run is killed,
 * so the second begins from whatever the game had saved by then.
 */
#include "driver/monkey.h"

#include "support/scenario.h"

namespace belay::test {
namespace {

struct Start {
  int level;
  bool preBoosters;
};

void PrintTo(const Start& start, std::ostream* out) { *out << "Level" << start.level; }

class MonkeyScenario : public testing::TestWithParam<Start> {};

TEST_P(MonkeyScenario, NothingBreaksAndThereIsAlwaysAWayBackToPlaying) {
  Scenario player;
  // The monkey judges the errors itself.
  player.allowErrors = true;
  // Level 1 stores nothing and so begins as a new player.
  if (GetParam().level > 1) player.options.preferences = {fmt::format("MainLevelIndex={}", GetParam().level)};
  if (GetParam().preBoosters) player.options.tunables = {"PreBoosterEnabled=true", "WinStreakPreBoosterEnabled=true"};
  // Adding the level gives each start its own sequence, while both runs of a start repeat the same
  // one.
  const auto play = [&](Driver& game) { driver::Monkey(game, 400, player.options.seed + GetParam().level); };
  player.LaunchAndKill(play);
  player.Launch(play);
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyScenario,
                         testing::Values(Start{1, false}, Start{18, true}, Start{40, false}, Start{110, true}));

}  // namespace
}  // namespace belay::test
