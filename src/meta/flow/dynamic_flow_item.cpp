/*
 * Decides whether a pop-up may show now or must wait for a later level.
 */
#include "meta/flow/dynamic_flow_item.h"

#include "gameplay/progress/level_helper.h"

namespace belay::meta {

void DynamicFlowItem::Init() { _appOpenLevel = gameplay::LevelHelper::GetLevelIndex(); }

bool DynamicFlowItem::IsReadyToProcess(bool isAfterWin) {
  const DynamicFlowEvent event = EventType();
  // The target is settled at the first ask and kept; later asks just compare the level with it.
  if (!DynamicFlowSystem::TryGetTargetShowLevel(event)) Prepare(ShouldProcess(isAfterWin));
  if (DynamicFlowSystem::GetStatus(event) == EventFlowHoldStatus::NotHolding) return true;
  const bool ready = gameplay::LevelHelper::GetLevelIndex() >= DynamicFlowSystem::TryGetTargetShowLevel(event);
  DynamicFlowSystem::SetStatus(event, ready ? EventFlowHoldStatus::NotHolding : EventFlowHoldStatus::BeingHold);
  return ready;
}

void DynamicFlowItem::Prepare(bool shouldProcess) {
  int level = _appOpenLevel;
  if (shouldProcess && DynamicFlowSystem::IsEventDynamic(EventType())) {
    // Opened at level 10, an event scheduled for 13 waits until 13, and one with nothing scheduled
    // until 11.
    level = InFTUETillLevel(_appOpenLevel + DynamicFlowSystem::FlowDelayedLevelCount).value_or(_appOpenLevel + 1);
  }
  DynamicFlowSystem::SetShowLevel(EventType(), level);
}

}  // namespace belay::meta
