#pragma once

#include "framework/persistence/persistence_manager.h"

namespace belay::live_events::win_streak_event {

struct PersistedTypes {
  static constexpr PersistedItem<std::string> PersistedDataString{"WinStreakEventPersistedDataString", ""};
  // How many runs were started before this one on its day.
  static constexpr PersistedItem<int> DailyJoinCount{"WinStreakEventDailyJoinCount", 0};
  static constexpr PersistedItem<bool> FirstIntroPopupShowed{"WinStreakEventFirstIntroPopupShowed", false};
};

}  // namespace belay::live_events::win_streak_event
