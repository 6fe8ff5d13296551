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
#include "framework/services/focus_helper.h"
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

// A move of the clock shows as a difference between how far it went and how long the game ran. Across a close, which
// the game does not see, the whole difference from the clock it saw last is a move.
struct ClockWatch {
  static constexpr int64_t kMostOwed = int64_t{Lives::kMaxLife} * kPeriod;
  int64_t clockSeconds = PersistenceManager::Get(Lives::PersistedTypes::LifeClockSeenSeconds);
  double ranSeconds = 0;
  // How far the clock has been set back and not yet moved on again. Past a refill of every life, what a clock set back
  // owes is forgotten.
  int64_t setBackSeconds =
      std::clamp<int64_t>(PersistenceManager::Get(Lives::PersistedTypes::LifeClockSetBackSeconds), 0, kMostOwed);
};

ClockWatch& Watch() {
  static ClockWatch watch;
  return watch;
}

void SaveWatch() {
  PersistenceManager::Set(Lives::PersistedTypes::LifeClockSeenSeconds, Watch().clockSeconds);
  PersistenceManager::Set(Lives::PersistedTypes::LifeClockSetBackSeconds, Watch().setBackSeconds);
}

// The countdown follows the clock back, and forth again as far as it went back, so that a trip of the clock gives
// nothing, whether the game runs or is closed. A move on beyond that counts as time gone by, as when the game waited
// in the background or closed, where it does not run; time gone by while the game was closed on a clock set back pays
// off what that clock owes, and only its move on beyond that counts once it is put right.
void FollowClockMoves() {
  constexpr int64_t kSlackSeconds = 2;
  ClockWatch& watch = Watch();
  const int64_t clock = Now();
  const double ran = Time::SinceStart(TimeBase::Real);
  const bool isFirst = watch.clockSeconds == 0;
  const int64_t moved = clock - watch.clockSeconds - std::llround(ran - watch.ranSeconds);
  watch.clockSeconds = clock;
  watch.ranSeconds = ran;
  if (isFirst) return SaveWatch();
  if (std::abs(moved) < kSlackSeconds) return;
  const int64_t followed = moved < 0 ? moved : std::min(moved, watch.setBackSeconds);
  watch.setBackSeconds = std::clamp<int64_t>(watch.setBackSeconds - followed, 0, ClockWatch::kMostOwed);
  SetCountdownStart(CountdownStart() + followed);
  SaveWatch();
}

void Refill() {
  FollowClockMoves();
  const int64_t elapsed = Now() - CountdownStart();
  // A countdown that starts later than the clock, as one from before the game watched the clock, restarts from now:
  // the player never waits longer than one period.
  if (elapsed < 0) return SetCountdownStart(Now());
  if (elapsed < kPeriod) return;
  Lives::TryAddLife(static_cast<int>(elapsed / kPeriod));
  SetCountdownStart(Now() - elapsed % kPeriod);
}

// The next start takes its moves from the clock seen last; one seen as the game goes away leaves no closed time out.
void OnFocusLost() {
  FollowClockMoves();
  SaveWatch();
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
  FocusHelper::OnFocusLost.Subscribe(kForever, OnFocusLost);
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
