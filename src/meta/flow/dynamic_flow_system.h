#pragma once

#include <optional>

#include "engine/core/enum.h"
#include "meta/flow/flow_item.h"

namespace belay::meta {

BELAY_ENUM(DynamicFlowEvent, Tournament, LevelRace, WinStreak);
BELAY_ENUM(EventFlowHoldStatus, NotSet, BeingHold, NotHolding);

// Which events' pop-ups are being held back to a later level. Nothing here outlasts the run.
class DynamicFlowSystem {
 public:
  static constexpr int FlowDelayedLevelCount = 5;

  // The step that the event's button runs to release its pop-up.
  static void SetFlowItem(DynamicFlowEvent eventType, FlowItem item);
  // Releases a held pop-up, and says whether there was one.
  static bool ShouldProcessTheFlow(DynamicFlowEvent eventType);

  static EventFlowHoldStatus GetStatus(DynamicFlowEvent eventType);
  static void SetStatus(DynamicFlowEvent eventType, EventFlowHoldStatus status);
  static void SetShowLevel(DynamicFlowEvent eventType, int level);
  static std::optional<int> TryGetTargetShowLevel(DynamicFlowEvent eventType);
  // Whether its pop-up may be held at all.
  static bool IsEventDynamic(DynamicFlowEvent eventType) { return IsDefined(eventType); }
};

}  // namespace belay::meta
