/*
 * Counts won levels towards the charge and answers what the menu should show for it. The count is
 * saved, while the tunables are copied into a static Run at each scene unload and read from there.
 * Level events change the count: a win adds to it, and a loss clears it if the charge is full.
 * Initialize has to be called for any of this to happen.
 */
#include "live_events/hypercharge/hyper_charge_helper.h"

#include <algorithm>
#include <limits>

#include "config/config_system.h"
#include "economy/endgame/fail_warning_helper.h"
#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/level_helper.h"

namespace belay::live_events {
namespace {

using gameplay::LevelHelper;
using Helper = HyperChargeHelper;

// Hypercharge can be enabled from level index 5 on, whatever the open level says.
constexpr int kLastLevelWithout = 4;

constexpr PersistedItem<int> kWinCount{"HyperChargeWinCount", 0};
constexpr PersistedItem<int> kTotalActivationCount{"HyperChargeTotalActivationCount", 0};

struct Run {
  bool isEnable = false;
  // The largest int keeps levels from counting as open until the tunable is read.
  int openLevel = std::numeric_limits<int>::max();
  bool shouldShowScreenFlowConsumable = true;
};

Run& State() {
  static Run run;
  return run;
}

// Compares the capped count, so 13 or more wins are full as well.
bool IsFull() { return Helper::WinCount() == Helper::MAX_WIN_COUNT; }

void OnSceneUnload(SceneType) {
  State().isEnable =
      ConfigSystem::GetBool(ConfigKey::HyperchargeEnabled) && LevelHelper::GetLevelIndex() > kLastLevelWithout;
  State().openLevel = ConfigSystem::GetInt(ConfigKey::HyperchargeOpenLevel);
  // IsOpen reads the values stored just above, so this has to come last. Progress is dropped when
  // the feature is switched off or its open level moves past the player.
  if (Helper::WinCount() > 0 && !Helper::IsOpen()) Helper::ResetWinCount();
}

void OnLevelSuccess(Parameters& parameters) {
  if (!Helper::IsEnable() || GameParameters::LevelIndex.GetOr(parameters, 0) < Helper::OpenLevel()) return;
  const int wins = Helper::CumulativeWinCount() + 1;
  PersistenceManager::Set(kWinCount, wins);
  // Equality counts an activation once: the thirteenth win stores 13 and leaves the total alone,
  // until a loss starts again from 0.
  if (wins == Helper::MAX_WIN_COUNT)
    PersistenceManager::Set(kTotalActivationCount, PersistenceManager::Get(kTotalActivationCount) + 1);
  // A player who has won a counted level no longer needs the explaining screen.
  State().shouldShowScreenFlowConsumable = false;
}

// Goes by the count alone: a kill is reported before the tunables have been read.
void OnLevelLost() {
  // With 7 wins a loss changes nothing; with 12 or more the count goes to 0 and the explaining
  // screen may show again.
  if (!IsFull()) return;
  Helper::ResetWinCount();
  State().shouldShowScreenFlowConsumable = true;
}

}  // namespace

void Helper::Initialize() {
  InGameAppKillChecker::OnGameOpenAfterInGameKill.Subscribe(kForever, [](GameType) { OnLevelLost(); });
  using enum GameEventType;
  GameEventHubHelper::Register(kForever, LevelSuccess, {.distribute = OnLevelSuccess, .name = &kHubName});
  // LevelFail isn't among these events: a failed level costs the charge when the offer to continue
  // is rejected, or on a quit or retry.
  GameEventHubHelper::Register(kForever, {EndGameOfferRejected, Quit, LevelRetry},
                               {.distribute = [](Parameters&) { OnLevelLost(); }, .name = &kHubName});
  economy::FailWarningHelper::AddFailWarningCheck(kWarningType, IsWarningExist, kName);
  economy::FailWarningHelper::AddQuitWarningCheck(kWarningType, IsWarningExist, kName);
  SceneHandler::OnSceneUnload.Subscribe(kForever, OnSceneUnload);
}

bool Helper::IsEnable() { return State().isEnable; }

int Helper::OpenLevel() { return State().openLevel; }

bool Helper::IsOpen() { return IsEnable() && LevelHelper::GetLevelIndex() >= OpenLevel(); }

// A negative saved value reads as 0.
int Helper::CumulativeWinCount() { return std::max(PersistenceManager::Get(kWinCount), 0); }

int Helper::WinCount() { return std::min(CumulativeWinCount(), MAX_WIN_COUNT); }

void Helper::ResetWinCount() { PersistenceManager::Set(kWinCount, 0); }

bool Helper::IsHyperChargeActive() { return IsOpen() && IsFull(); }

bool Helper::ShouldShowScreenFlow() {
  // The order matters: while closed, the showing isn't used up. Once open it is used up even if
  // wins are present and the answer is false.
  return IsOpen() && std::exchange(State().shouldShowScreenFlowConsumable, false) && WinCount() == 0;
}

bool Helper::ShouldPlayProgressAnimation() {
  // From the thirteenth win on the dial is already full, so there is nothing to animate.
  return IsOpen() && CumulativeWinCount() >= 1 && CumulativeWinCount() <= MAX_WIN_COUNT;
}

}  // namespace belay::live_events
