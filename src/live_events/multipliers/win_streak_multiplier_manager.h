#pragma once

#include "framework/events/level_event_handler_name.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::live_events {

// Counts the levels won in a row, and gives the factor that they earn.
class WinStreakMultiplierManager {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"WinStreakMultiplierManager"};
  // The streak goes on; only its factor stops here.
  static constexpr int MAX_WIN_STREAK = 7;
  static constexpr float MULTIPLIER_AMOUNTS[] = {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2, 3};
  static constexpr const char* kWarningType = "WinStreakMultiplier";

  struct PersistedTypes {
    static constexpr PersistedItem<int> StreakCount{"WinStreakMultiplierStreakCount", 0};
  };

  static void Init();
  static bool IsEnable();
  // Out of reach while the feature is off.
  static int OpenLevel();
  static bool IsOpen();

  static int GetWinStreak() { return PersistenceManager::Get(PersistedTypes::StreakCount); }
  static float GetMultiplierAmount(int streak);
  static float GetCurrentMultiplierAmount() { return GetMultiplierAmount(GetWinStreak()); }
  static void IncreaseStreak() { PersistenceManager::Set(PersistedTypes::StreakCount, GetWinStreak() + 1); }
  static void ResetStreak() { PersistenceManager::Set(PersistedTypes::StreakCount, 0); }
  static bool IsWarningExist() { return IsEnable() && GetWinStreak() > 0; }
  static void MigrateSegment();
};

}  // namespace belay::live_events
