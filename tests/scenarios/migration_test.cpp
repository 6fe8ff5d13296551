/*
 * Starts the game from three saves and checks that Tournament3 is active, with its bots stored,
 * for just one of them. Build 24 at level 2 migrates; the other two rows each change one value,
 * the build or the level, and must not.
 */
#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using namespace competitions;

TEST(MigrationScenario, OnlyAnOldSaveWithProgressMovesToTheWeeklyLeague) {
  for (const auto& [lastBuild, level, migrates] : {std::tuple{24, 2, true}, {25, 2, false}, {24, 1, false}}) {
    Scenario scenario;
    scenario.options.preferences = {fmt::format("VanuVersion={}", lastBuild), fmt::format("MainLevelIndex={}", level)};
    scenario.Launch([migrates = migrates](Driver& game) {
      game.TapWhenReady("Accept");
      game.UntilScene("Game");
      // Status and stored bots must agree, so a half-done migration fails.
      EXPECT_EQ(TournamentHelper::GetStatus(TournamentType::Tournament3) == TournamentStatus::Active, migrates);
      EXPECT_EQ(!TournamentDataHelper::GetPersistedData().BotNames.empty(), migrates);
    });
  }
}

}  // namespace
}  // namespace belay::test
