#pragma once

#include "engine/core/event.h"
#include "framework/events/level_event_handler_name.h"

namespace belay::live_events {

// Twelve wins earn extra time in every level, until one is lost. Losses on the way there cost nothing.
class HyperChargeHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"HyperChargeHelper"};
  static constexpr int MAX_WIN_COUNT = 12;
  static constexpr const char* kName = "Hypercharge";
  static constexpr const char* kWarningType = "HyperCharge";

  static void Initialize();

  // The tunables as of the last scene change, so that nothing switches in mid-level. Closed before the first.
  static bool IsEnable();
  static int OpenLevel();
  static bool IsOpen();

  // Goes on past the maximum, which tells the activating win from later ones.
  static int CumulativeWinCount();
  static int WinCount();
  static void ResetWinCount();
  static bool IsHyperChargeActive();
  static bool IsWarningExist() { return IsHyperChargeActive(); }

  // Asking uses up the one showing that each run, and each loss of an active charge, allows.
  static bool ShouldShowScreenFlow();
  static bool ShouldPlayProgressAnimation();
  static bool ShouldShowActivationScreenFlow() { return CumulativeWinCount() == MAX_WIN_COUNT; }

  static inline constinit Event<> OnProgressAnimationStart;
  static inline constinit Event<> OnProgressAnimationComplete;
  static inline constinit Event<> OnActivationScreenClosed;
};

}  // namespace belay::live_events
