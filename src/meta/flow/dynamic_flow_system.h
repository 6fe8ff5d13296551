#pragma once

#include "engine/core/enum.h"

namespace belay::meta {

BELAY_ENUM(DynamicFlowEvent, Tournament, LevelRace, WinStreak);
BELAY_ENUM(EventFlowHoldStatus, NotSet, BeingHold, NotHolding);

// Which events' pop-ups are being held back to a later level.
class DynamicFlowSystem {
 public:
  static EventFlowHoldStatus GetStatus(DynamicFlowEvent) { return EventFlowHoldStatus::NotSet; }
  // Releases a held pop-up, and says whether there was one.
  static bool ShouldProcessTheFlow(DynamicFlowEvent) { return false; }
};

}  // namespace belay::meta
