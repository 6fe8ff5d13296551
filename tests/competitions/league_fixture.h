#pragma once

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_data_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "config/config_system.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "gameplay/progress/level_helper.h"

namespace belay::test {

using namespace competitions;
using enum TournamentType;

// The league's services and none of the game, for a player past the opening level.
class LeagueTest : public testing::Test {
 protected:
  static constexpr int kHour = 3600;
  static constexpr int kDay = 24 * kHour;
  // 5 January 2026, 00:00 UTC.
  static constexpr int kMonday = 1767571200;

  void SetUp() override {
    WallClock::Simulate(kMonday);
    ConfigSystem::AddConfigValueProvider(ConfigSystem::GetLocalConfigDataValue);
    gameplay::LevelHelper::SetLevelIndex(30);
  }

  static void Set(ConfigKey key, std::string value) {
    ASSERT_TRUE(ConfigSystem::OverrideLocalDefault(key, std::move(value)));
    ConfigCacheSystem::ResetCaches();
  }

  static const LeaguePersistedData& League() { return TournamentDataHelper::GetPersistedData(); }

  static void StartWeeklyLeague() {
    Set(ConfigKey::Tournament1Enabled, "false");
    Set(ConfigKey::Tournament2Enabled, "false");
    TournamentHelper::TryStartNewTournament(true);
  }

  // The multipliers that a player of the weekly league has by then.
  static constexpr float kWinMultiplier = 5.8f;

  static void Win(int levels) {
    for (int i = 0; i < levels; ++i) LeagueHelper::AddProgress(kWinMultiplier);
  }

  // As the menu flow and the result screen do it. False when no league follows.
  static bool CloseLeague() {
    WallClock::Simulate(League().EndTimeSeconds + 1);
    TournamentHelper::EndTournamentIfNeeded();
    EXPECT_TRUE(TournamentHelper::IsCurrentTournamentEnded());
    return TournamentHelper::TryStartNewTournament(false);
  }
};

}  // namespace belay::test
