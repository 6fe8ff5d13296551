/*
 * While a check window is open, compares the registered ropes pair by pair each frame and destroys
 * those that have stayed clear of all others for long enough. When the window runs out, the marks
 * are zeroed and the rope solver is switched off. Opening a window does not switch the solver on;
 * StartSimulation does that separately.
 */
#include "gameplay/board/collision_helper.h"

#include "gameplay/board/rope_center.h"

namespace belay::gameplay {
namespace {

constexpr int kDestroyFrameThreshold = 10;
constexpr float kCollisionCheckSeconds = 3;

}  // namespace

void CollisionHelper::RemoveFromRopeIndexData(const RopeElement& rope) {
  std::erase_if(_ropes, [&](const CheckedRope& checked) { return checked.element.Get() == &rope; });
}

void CollisionHelper::TriggerCollisionCheck() {
  _window.Stop();
  const auto close = [this] {
    DisableCollisionCheck();
    StopSimulation();
  };
  _window = CallAfter(this, kCollisionCheckSeconds, close, TimeBase::Real);
}

void CollisionHelper::DisableCollisionCheck() {
  _window.Stop();
  for (CheckedRope& rope : _ropes) rope.mark = 0;
}

void CollisionHelper::StartSimulation() { RopeCenter::instance->solver.SetEnabled(true); }

void CollisionHelper::StopSimulation() { RopeCenter::instance->solver.SetEnabled(false); }

void CollisionHelper::OnUpdate() {
  if (!_window.IsRunning() || IsEditorScene()) return;
  // The index stays put after an erase, because the next rope has moved into that place.
  for (size_t i = 0; i < _ropes.size();) {
    // A touching rope skips the increment. One touched only by earlier ropes was zeroed during
    // their turns, so it gets no further than 1 this frame. A rope that stays clear from a mark of
    // 0 goes on its tenth checked frame.
    if (TouchesLaterRope(i) || ++_ropes[i].mark < kDestroyFrameThreshold) {
      ++i;
      continue;
    }
    _ropes[i].element->DestroyRope();
    _ropes.erase(_ropes.begin() + i);
  }
}

// Zeroes the marks on both sides of each contact; that is how a later rope learns of an earlier one.
bool CollisionHelper::TouchesLaterRope(size_t index) {
  const RopeShape shape = _ropes[index].element->rope->Shape();
  bool touched = false;
  for (size_t later = index + 1; later < _ropes.size(); ++later) {
    if (!AreRopesTouching(shape, _ropes[later].element->rope->Shape())) continue;
    _ropes[index].mark = _ropes[later].mark = 0;
    touched = true;
  }
  return touched;
}

}  // namespace belay::gameplay
