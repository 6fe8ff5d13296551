#include "economy/lives/life_system_helper.h"

#include "config/config_system.h"
#include "economy/endgame/fail_warning_helper.h"
#include "economy/lives/life_screen_parameters.h"
#include "engine/core/time.h"
#include "framework/debug/debug_options.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/services/timer_helper.h"
#include "framework/startup/initializer.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"
#include "meta/map/enter_gameplay_helper.h"

namespace belay::economy {
namespace {

using Lives = LifeSystemHelper;

constexpr int kPlayCheckPriority = 100;
constexpr int kPeriod = Lives::kSecondsRequiredForLifeGain;

// Not saved: a life is lost with a level that the application dies in.
int& BorrowedLife() {
  static int borrowed = 0;
  return borrowed;
}

int HeldLives() { return InventoryHelper::GetInventoryItem(InventoryItemType::Life); }
int64_t Now() { return DateTimeUtils::GetSecondsSinceEpochUTC(); }
int64_t CountdownStart() { return PersistenceManager::Get(Lives::PersistedTypes::LifeCountdownStartSeconds); }
void SetCountdownStart(int64_t second) {
  PersistenceManager::Set(Lives::PersistedTypes::LifeCountdownStartSeconds, second);
}

// A move of the clock within a run shows as a difference between how far it went and how long the game ran.
struct ClockWatch {
  int64_t clockSeconds = 0;
  double ranSeconds = -1;
  // How far the clock has been set back in this run and not yet moved on again.
  int64_t setBackSeconds = 0;
};

ClockWatch& Watch() {
  static ClockWatch watch;
  return watch;
}

// The countdown follows the clock back, and forth again as far as it went back, so that a trip of the clock gives
// nothing. A move on beyond that counts as time gone by, as when the game waited in the background, where it does not
// run. Past a refill of every life, what a clock set back owes is forgotten.
void FollowClockMoves() {
  constexpr int64_t kSlackSeconds = 2, kMostOwed = int64_t{Lives::kMaxLife} * kPeriod;
  ClockWatch& watch = Watch();
  const int64_t clock = Now();
  const double ran = Time::SinceStart(TimeBase::Real);
  const bool isFirst = watch.ranSeconds < 0;
  const int64_t moved = clock - watch.clockSeconds - std::llround(ran - watch.ranSeconds);
  watch.clockSeconds = clock;
  watch.ranSeconds = ran;
  if (isFirst || std::abs(moved) < kSlackSeconds) return;
  const int64_t followed = moved < 0 ? moved : std::min(moved, watch.setBackSeconds);
  watch.setBackSeconds = std::clamp<int64_t>(watch.setBackSeconds - followed, 0, kMostOwed);
  SetCountdownStart(CountdownStart() + followed);
}

void Refill() {
  FollowClockMoves();
  const int64_t elapsed = Now() - CountdownStart();
  // A clock that was set back while the game was closed must not keep the player waiting for longer than one period.
  if (elapsed < 0) return SetCountdownStart(Now());
  if (elapsed < kPeriod) return;
  Lives::TryAddLife(static_cast<int>(elapsed / kPeriod));
  SetCountdownStart(Now() - elapsed % kPeriod);
}

void OnLevelStart(Parameters&) {
  if (!Lives::IsLifeSystemActive() || Lives::HasUnlimitedLife()) return;
  if (Lives::IsLifeFull()) SetCountdownStart(Now());
  InventoryHelper::TrySpendItem(InventoryItemType::Life, 1, "enter_gameplay");
  BorrowedLife() = 1;
}

// The loan is settled whatever has changed since the level started, unlimited lives included.
void OnLevelSuccess(Parameters&) {
  if (const int borrowed = std::exchange(BorrowedLife(), 0)) Lives::TryAddLife(borrowed);
}

void OnLevelGivenUp(Parameters&) { BorrowedLife() = 0; }

void AddDebugOptions() {
  DebugCategory::Named("Lives")
      .AddInt("CurrentLife", Lives::GetLifeAmount,
              [](int amount) { Lives::TryAddLife(amount - Lives::GetLifeAmount()); })
      .AddInt("RemainingTimeForLifeGain", Lives::GetSecondsRemainingForLifeGain,
              [](int seconds) { SetCountdownStart(Now() + seconds - kPeriod); })
      .AddInt(
          "AddUnlimitedLife", [] { return 0; },
          [](int seconds) {
            InventoryHelper::AddInventoryItem(InventoryItemType::UnlimitedLifeTimed, seconds, "debug");
          });
}

}  // namespace

void Lives::AddToInitializer() {
  Initializer::AddToInitializables({InitializableType::LifeSystem, {InitializableType::Config}, Initialize});
  AddDebugOptions();
}

void Lives::Initialize(const InitializeCallback& callback) {
  using enum GameEventType;
  GameEventHubHelper::Register(kForever, LevelStart, {.distribute = OnLevelStart, .name = &kHubName});
  GameEventHubHelper::Register(kForever, LevelSuccess, {.distribute = OnLevelSuccess, .name = &kHubName});
  GameEventHubHelper::Register(kForever, {EndGameOfferRejected, Quit},
                               {.distribute = OnLevelGivenUp, .name = &kHubName});
  TimerHelper::RegisterToTimer(kForever, Refill);
  meta::EnterGameplayHelper::AddPlayCheck(CanEnterGameplay, OnFailedToEnterGameplay, kPlayCheckPriority);
  FailWarningHelper::AddFailWarningCheck("LoseLife", DoesFailWarningExist, "one life");
  FailWarningHelper::AddQuitWarningCheck("LoseLife", DoesFailWarningExist, "one life");
  callback(InitializableType::LifeSystem);
}

bool Lives::IsLifeSystemActive() {
  return ConfigSystem::GetBool(ConfigKey::LifeEnabled) &&
         gameplay::LevelHelper::GetLevelIndex() >= ConfigSystem::GetInt(ConfigKey::LifeOpenLevel);
}

int Lives::GetLifeAmount() { return std::clamp(HeldLives(), 0, kMaxLife - BorrowedLife()) + BorrowedLife(); }

int Lives::GetSecondsRemainingForLifeGain() {
  return static_cast<int>(std::max<int64_t>(CountdownStart() - Now() + kPeriod, 0));
}

int Lives::GetRemainingUnlimitedLifeTime() {
  return InventoryHelper::GetInventoryItem(InventoryItemType::UnlimitedLifeTimed);
}

int Lives::LifeCoinCost() { return ConfigSystem::GetInt(ConfigKey::LifeCoinCost); }

bool Lives::CanEnterGameplay() { return BorrowedLife() > 0 || CanEnterGameplayAfterGivingUp(); }

bool Lives::CanEnterGameplayAfterGivingUp() { return !IsLifeSystemActive() || HeldLives() > 0 || HasUnlimitedLife(); }

bool Lives::DoesFailWarningExist() { return IsLifeSystemActive() && BorrowedLife() > 0; }

void Lives::OnFailedToEnterGameplay() {
  const bool isInLevel = SceneHandler::GetCurrentScene() == SceneType::Game;
  ScreenManager::ShowScreen(
      ScreenType::LifeScreen,
      LifeScreenParameters(isInLevel ? LifeScreenParameters::kFailRetry : LifeScreenParameters::kPlayButton));
}

void Lives::TryAddLife(int amount) {
  const int64_t total = std::clamp<int64_t>(int64_t{HeldLives()} + amount, 0, kMaxLife);
  InventoryHelper::SetInventoryItem(InventoryItemType::Life, static_cast<int>(total));
  OnLifeGain.Raise();
}

}  // namespace belay::economy
