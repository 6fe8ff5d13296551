#pragma once

#include "engine/core/event.h"
#include "framework/events/level_event_handler_name.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/startup/initializable.h"

namespace belay::economy {

// A level borrows a life, a win gives it back, giving up loses it, and time brings it back.
class LifeSystemHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"LifeSystemHelper"};
  static constexpr int kMaxLife = 5;
  static constexpr int kSecondsRequiredForLifeGain = 1800;

  struct PersistedTypes {
    // The default lies so far back that a new player's first tick fills the lives.
    static constexpr PersistedItem<int64_t> LifeCountdownStartSeconds{"LifeCountdownStartSeconds", 1800};
    // The clock as the countdown last saw it (none yet: 0), and how far it has been set back and not yet moved on
    // again, so that a trip of the clock while the game is closed is followed as one within a run is.
    static constexpr PersistedItem<int64_t> LifeClockSeenSeconds{"LifeClockSeenSeconds", 0};
    static constexpr PersistedItem<int64_t> LifeClockSetBackSeconds{"LifeClockSetBackSeconds", 0};
  };

  static void AddToInitializer();
  static void Initialize(const InitializeCallback& callback);

  static bool IsLifeSystemActive();
  // With the borrowed life, so it does not drop while a level runs.
  static int GetLifeAmount();
  static int GetMissingLifeAmount() { return kMaxLife - GetLifeAmount(); }
  static bool IsLifeFull() { return GetLifeAmount() == kMaxLife; }
  static int GetSecondsRemainingForLifeGain();
  static int GetRemainingUnlimitedLifeTime();
  static bool HasUnlimitedLife() { return GetRemainingUnlimitedLifeTime() > 0; }
  // For each missing life.
  static int LifeCoinCost();

  static bool CanEnterGameplay();
  // As it will be once the borrowed life is gone.
  static bool CanEnterGameplayAfterGivingUp();
  static void OnFailedToEnterGameplay();
  // Whether giving up the level would cost a life: only one that the level borrowed is at stake, so unlimited lives
  // that ran out during the level put none at risk, and ones bought during it do not save the borrowed one.
  static bool DoesFailWarningExist();

  static void TryAddLife(int amount);
  static inline constinit Event<> OnLifeGain;
};

}  // namespace belay::economy
