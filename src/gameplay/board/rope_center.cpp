/*
 * Keeps the list of registered ropes, answers questions about their strain, and advances their
 * simulation once in each late update.
 */
#include "gameplay/board/rope_center.h"

#include "engine/scene/scenes.h"

namespace belay::gameplay {

bool IsEditorScene() { return Scenes::CurrentName() == kEditorScene; }

std::vector<RopeV2*> RopeCenter::Ropes() const {
  std::vector<RopeV2*> ropes;
  for (const auto& rope : _ropes) {
    if (rope) ropes.push_back(rope.Get());
  }
  return ropes;
}

bool RopeCenter::IsAnyRopeOverStrainThreshold(const RopeV2* draggedRope) const {
  return std::ranges::any_of(_ropes, [&](const Handle<RopeV2>& rope) {
    // Ropes on their way out are ignored, so their strain cannot undo a drag.
    return rope && rope.Get() != draggedRope && !rope->isLeaving && rope->strain() > kStrainThresholdDragging;
  });
}

// Null when no rope is left.
RopeV2* RopeCenter::GetMostStrainedRope() const {
  const std::vector<RopeV2*> ropes = Ropes();
  return ropes.empty() ? nullptr : std::ranges::max(ropes, {}, &RopeV2::strain);
}

void RopeCenter::OnLateUpdate() {
  // The ropes take up their ends' new positions before the solver steps.
  for (const auto& rope : _ropes) {
    if (rope) rope->FollowEnds();
  }
  solver.Step();
}

}  // namespace belay::gameplay
