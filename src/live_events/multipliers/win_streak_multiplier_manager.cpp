/*
 * Counts consecutive wins in persisted storage and turns the count into a factor. Init ties the
 * count to game events: wins raise it from the open level on, while a quit, a retry, a rejected
 * end-game offer or an app kill during a normal game clears it. While the feature is off,
 * OpenLevel returns INT_MAX, which is how IsOpen and OnWin come to ignore it without testing the
 * flag.
 */
#include "live_events/multipliers/win_streak_multiplier_manager.h"

#include <algorithm>
#include <climits>

#include "analytics/segmentation/segmentation_helper.h"
#include "config/config_system.h"
#include "economy/endgame/fail_warning_helper.h"
#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"

namespace belay::live_events {
namespace {

using gameplay::LevelHelper;
using Streak = WinStreakMultiplierManager;

constexpr const char* kWarningName = "Win Streak Multiplier";

void RecordSegment() {
  SegmentationHelper::UpdateSegmentGroupData(SegmentGroup::WinStreak, PlayerSegment::WinStreak,
                                             LevelHelper::GetLevelIndex(), DateTimeUtils::GetSecondsSinceEpochUTC());
}

void OnWin(Parameters& parameters) {
  // A skipped level neither adds to the streak nor breaks it.
  if (GameParameters::CompleteType.Get(parameters) == GameEndType::Skip) return;
  const int wonLevel = GameParameters::LevelIndex.GetOr(parameters, 0);
  // If the open level were 10, winning level 9 would record the segment and leave the streak
  // alone, and winning level 10 would be the first to count.
  if (Streak::OpenLevel() == wonLevel + 1) RecordSegment();
  if (wonLevel >= Streak::OpenLevel()) Streak::IncreaseStreak();
}

void OnLoss(Parameters&) {
  if (Streak::IsOpen()) Streak::ResetStreak();
}

}  // namespace

void WinStreakMultiplierManager::Init() {
  using enum GameEventType;
  GameEventHubHelper::Register(kForever, LevelSuccess, {.distribute = OnWin, .name = &kHubName});
  GameEventHubHelper::Register(kForever, {Quit, LevelRetry, EndGameOfferRejected},
                               {.distribute = OnLoss, .name = &kHubName});
  economy::FailWarningHelper::AddFailWarningCheck(kWarningType, IsWarningExist, kWarningName);
  economy::FailWarningHelper::AddQuitWarningCheck(kWarningType, IsWarningExist, kWarningName);
  InGameAppKillChecker::OnGameOpenAfterInGameKill.Subscribe(kForever, [](GameType source) {
    if (source == GameType::Normal) ResetStreak();
  });
  // Drops a streak left behind when the feature is switched off or its open level moves above the
  // player's.
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) {
    if (GetWinStreak() > 0 && !IsOpen()) ResetStreak();
  });
}

bool WinStreakMultiplierManager::IsEnable() { return ConfigSystem::GetBool(ConfigKey::WinStreakMultiplierEnabled); }

int WinStreakMultiplierManager::OpenLevel() {
  return IsEnable() ? ConfigSystem::GetInt(ConfigKey::WinStreakMultiplierOpenLevel) : INT_MAX;
}

bool WinStreakMultiplierManager::IsOpen() { return LevelHelper::GetLevelIndex() >= OpenLevel(); }

float WinStreakMultiplierManager::GetMultiplierAmount(int streak) {
  // Clamped at both ends to stay inside the table: a streak of 5 gives 1.5, and one of 9 reads
  // entry 7, which is 3.
  return MULTIPLIER_AMOUNTS[std::clamp(streak, 0, MAX_WIN_STREAK)];
}

void WinStreakMultiplierManager::MigrateSegment() {
  // OnWin records only on the win just below the open level, so this covers a player who is
  // already there or past it.
  if (IsOpen()) RecordSegment();
}

}  // namespace belay::live_events
