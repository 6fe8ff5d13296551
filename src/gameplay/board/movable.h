#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/node.h"
#include "framework/input/input_controller_base.h"
#include "gameplay/board/climber_slot.h"
#include "gameplay/board/figures.h"
#include "gameplay/board/rope_v2.h"

namespace belay::gameplay {

class RopeElement;

// One end of a rope, which the player lifts from its slot, drags and drops into another.
class Movable : public Component {
 public:
  Handle<RopeElement> ropeElement;
  Handle<RopeV2> rope;
  Handle<Movable> otherEnd;
  Handle<ClimberV2> climber;
  bool isFlag = false;
  int movableId = 0;

  // The slot it belongs to, also while it is lifted.
  Handle<ClimberSlot> climberSlot;
  // The tutorial's lock.
  bool tutorialOverride = false;
  // False once the rope is on its way out.
  bool isInputAllowed = true;

  Event<Movable&> onMovableTapped;
  // Before the end has changed its slot.
  Event<Movable&> onMovablePutDown;

  Vec3 Position() const { return GetNode().GlobalPosition3(); }
  // Its figure's place in the order of drawing: a lifted end over all, then lower ends over higher ones, and of two in
  // one row the one further right.
  int FigureOrder() const;
  // Raised off the wall, as while it is carried or dropped.
  bool IsLifted() const;
  void PlaceIn(ClimberSlot& slot);
  // Whether a press on it would pick it up, the tutorial's lock aside.
  bool CanBePickedUp() const;
  // Held, or on its way to a slot.
  bool IsDragging() const { return _isHeld || _move.IsActive(); }
  // Whether letting go now would send it to a slot.
  bool HasCandidate() const { return static_cast<bool>(_climberSlotCandidate); }
  ClimberSlot* GetNearestClimberSlot() const;

  void OnTap();
  void OnDrag();
  void OnUp();
  // Takes the end out of the player's hand and back to its slot.
  void CancelDrag();
  // In a straight line, in place of any move under way.
  Tween MoveTo(Vec3 target, float speed);

 protected:
  void OnLateUpdate() override;

 private:
  Vec3 PointerInWorld() const;
  void ChooseCandidate(ClimberSlot* nearest);
  void LetGo();
  void Land();
  void ReturnToSlot(Vec3 via, Action onArrival = {});
  void FinishMoves();

  Handle<ClimberSlot> _climberSlotCandidate;
  Vec3 _startPos{0};
  Vec3 _inputMoveOffset{0};
  bool _isHeld = false;
  // While this waits, strain cannot undo the drag.
  RoutineHandle _strainGrace;
  Tween _move;
};

// Whether the first end's figure is drawn over the second's, or is the second. A rope that lies across two figures is
// drawn over the one drawn later.
bool DrawsAfter(const Movable& end, const Movable& other);

// What the pointer touches of an end.
class ClimberClickTarget : public Component, public ITappable {
 public:
  ClimberClickTarget(Movable& movable, Collider& clickCollider) : _movable(movable), _clickCollider(clickCollider) {}

  void OnTap() override;
  void OnDrag(Vec3) override { _movable->OnDrag(); }
  void OnUp(bool) override { _movable->OnUp(); }
  void OnRopeUntangled() { _clickCollider->SetEnabled(false); }

 protected:
  void OnStart() override;

 private:
  Handle<Movable> _movable;
  Handle<Collider> _clickCollider;
};

}  // namespace belay::gameplay
