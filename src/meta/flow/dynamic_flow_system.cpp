/*
 * Keeps one hold record for each event in memory: its status, its target level and the step that
 * releases it.
 */
#include "meta/flow/dynamic_flow_system.h"

#include <map>

namespace belay::meta {
namespace {

struct Hold {
  EventFlowHoldStatus status = EventFlowHoldStatus::NotSet;
  std::optional<int> showLevel;
  FlowItem release;
};

// An event's first lookup creates its record, with status NotSet and no level.
Hold& HoldOf(DynamicFlowEvent eventType) {
  static std::map<DynamicFlowEvent, Hold> holds;
  return holds[eventType];
}

}  // namespace

void DynamicFlowSystem::SetFlowItem(DynamicFlowEvent eventType, FlowItem item) {
  HoldOf(eventType).release = std::move(item);
}

bool DynamicFlowSystem::ShouldProcessTheFlow(DynamicFlowEvent eventType) {
  Hold& hold = HoldOf(eventType);
  if (hold.status != EventFlowHoldStatus::BeingHold) return false;
  // Must change before the step runs: a DynamicFlowItem asks for this status, and would hold its
  // pop-up back again if it still read BeingHold.
  hold.status = EventFlowHoldStatus::NotHolding;
  if (hold.release) hold.release->Process(nullptr);
  return true;
}

EventFlowHoldStatus DynamicFlowSystem::GetStatus(DynamicFlowEvent eventType) { return HoldOf(eventType).status; }

void DynamicFlowSystem::SetStatus(DynamicFlowEvent eventType, EventFlowHoldStatus status) {
  HoldOf(eventType).status = status;
}

void DynamicFlowSystem::SetShowLevel(DynamicFlowEvent eventType, int level) { HoldOf(eventType).showLevel = level; }

std::optional<int> DynamicFlowSystem::TryGetTargetShowLevel(DynamicFlowEvent eventType) {
  return HoldOf(eventType).showLevel;
}

}  // namespace belay::meta
