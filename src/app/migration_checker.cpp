/*
 * Subscribes to the version check and, from the last build that ran, picks which saved data to
 * migrate.
 */
#include "app/migration_checker.h"

#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_helper.h"
#include "economy/purchases/ltv_tracker.h"
#include "framework/version/version_helper.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/win_streak_multiplier_manager.h"

namespace belay::app {
namespace {

constexpr int kLastBuildWithoutSegments = 3;
constexpr int kLastBuildWithoutTournaments = 24;

// A new install, whose last version is -1, takes every step; each finds nothing to do.
void OnVersionCheck(int lastVersion, int /*currentVersion*/) {
  // Both limits are inclusive and tested separately: a last version of 3 takes both blocks, 10
  // only the tournament step, 25 neither. The tournament step also needs level 2 or higher.
  if (lastVersion <= kLastBuildWithoutSegments) {
    competitions::LeagueHelper::MigrateSegmentation();
    economy::LTVTracker::MigrateSegment();
    live_events::WinStreakMultiplierManager::MigrateSegment();
  }
  if (lastVersion <= kLastBuildWithoutTournaments && gameplay::LevelHelper::GetLevelIndex() >= 2) {
    competitions::TournamentHelper::MigrateTournament();
  }
}

}  // namespace

// Must run before the version check fires, or the migrations miss it.
void MigrationChecker::Init() { VersionHelper::OnVersionCheck.Subscribe(kForever, OnVersionCheck); }

}  // namespace belay::app
