/*
 * Carries one end of a rope through a pick-up, a drag and a drop. OnTap frees the end's slot,
 * OnDrag moves the end after the pointer while noting the nearest free slot as candidate, and OnUp
 * sends it there, where Land decides whether it may stay. Too much strain, or the lack of a
 * candidate, sends it back to where it was lifted. climberSlot keeps naming the old slot until
 * Land succeeds, which is what makes the way back possible. All ends share lastPickedUp, so that a
 * new pick-up can first finish the moves of the one before.
 */
#include "gameplay/board/movable.h"

#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event_hub.h"
#include "framework/services/haptic_manager.h"
#include "gameplay/board/collision_helper.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_element.h"
#include "gameplay/boosters/booster_controller.h"

namespace belay::gameplay {
namespace {

// World units a second.
constexpr float kDefaultMoveSpeed = 45;
constexpr float kStrainGraceSeconds = 0.65f;
constexpr float kSlotSearchRadius = 10;
// The share of the way to the pointer that a held end covers in a frame.
constexpr float kFollow = 0.8f;

constinit Handle<Movable> lastPickedUp;

void PlayInGame(AudioType sound) {
  if (!IsEditorScene()) AudioManager::PlayAudio(sound);
}

}  // namespace

// Links slot and end both ways but does not release the slot held before; in a drag, OnTap has
// already done that.
void Movable::PlaceIn(ClimberSlot& slot) {
  climberSlot = slot;
  slot.movable = this;
  GetNode().SetGlobalPosition3(slot.GetNode().GlobalPosition3());
}

// The flag end of a rope with a single climber stays put, except in the editor.
bool Movable::CanBePickedUp() const {
  const bool isFixedFlag = isFlag && !ropeElement->isDoubleClimber && !IsEditorScene();
  return isInputAllowed && !isFixedFlag && BoosterController::ActiveBoosterType() != BoosterType::RopeCutter;
}

ClimberSlot* Movable::GetNearestClimberSlot() const {
  ClimberSlot* nearest = nullptr;
  float least = INFINITY;
  for (const Collider* collider : OverlapSphere(Position(), kSlotSearchRadius, kSlotMask)) {
    auto* slot = collider->GetNode().Get<ClimberSlot>();
    const float distance = glm::distance(Position(), collider->WorldCenter());
    // Occupied slots are passed over. The end's own slot counts as free during a drag, since OnTap
    // has cleared it, so an end can be dropped where it came from.
    if (slot->movable || distance >= least) continue;
    nearest = slot;
    least = distance;
  }
  return nearest;
}

void Movable::OnTap() {
  if (!CanBePickedUp()) return;
  // An end still in the air lands first, or two ends could claim one slot.
  if (const Handle<Movable> previous = std::exchange(lastPickedUp, this)) previous->FinishMoves();

  _isHeld = true;
  // An end with no slot of its own may find none to replace its last candidate, which another could have taken.
  _climberSlotCandidate = nullptr;
  // Read after the earlier moves are finished, so an end tapped again in mid-flight starts from
  // its resting place and not from a point in the air.
  _startPos = Position();
  // Makes the first drag target the start position plus kPickupOffset, wherever on the figure the
  // pointer landed, so the end does not jump to the pointer.
  _inputMoveOffset = _startPos + kPickupOffset - PointerInWorld();
  // The callback is empty: the routine serves only as a timer, which OnDrag asks whether it is
  // still running.
  _strainGrace = CallAfter(this, kStrainGraceSeconds, {}, TimeBase::Real);
  HapticManager::Play(HapticType::Medium_Intensity);
  if (climberSlot) {
    climberSlot->movable = nullptr;
    climberSlot->PlayOldPlace();
  }
  climber->OnTap();
  onMovableTapped.Raise(*this);
  CollisionHelper::instance->DisableCollisionCheck();
  PlayInGame(AudioType::ClimberPick);
  CollisionHelper::instance->StartSimulation();
}

void Movable::OnDrag() {
  if (!_isHeld || !isInputAllowed) return;
  ChooseCandidate(GetNearestClimberSlot());

  // The dragged rope is left out of the common check and measured against its own failsafe
  // threshold instead.
  const bool overstretched = RopeCenter::instance->IsAnyRopeOverStrainThreshold(rope.Get()) ||
                             rope->strain() > kStrainThresholdDraggingFailsafe;
  if (overstretched && !_strainGrace.IsRunning()) {
    CancelDrag();
    return AudioManager::PlayAudio(AudioType::ClimberDrop);
  }
  climber->ShowStrain(overstretched || rope->strain() > 1);

  const Vec3 anchor = otherEnd->Position();
  const Vec3 pull = PointerInWorld() + _inputMoveOffset - anchor;
  // The target stays within the rope's reach of the other end: with a reach of 10, a pull of 25 is
  // shortened to 10 in the same direction.
  const float reach = rope->ropeClass.Reach();
  const Vec3 target = anchor + (glm::length(pull) > reach ? glm::normalize(pull) * reach : pull);
  GetNode().SetGlobalPosition3(Lerp(Position(), target, kFollow));
}

void Movable::OnUp() {
  if (!_isHeld || !isInputAllowed) return;
  LetGo();
  PlayInGame(AudioType::ClimberDrop);
  HapticManager::Play(HapticType::Medium_Intensity);
  onMovablePutDown.Raise(*this);

  // Goes back in two legs, first across at the present height and then down to the start.
  if (!_climberSlotCandidate) return ReturnToSlot({Vec2(_startPos), GetNode().z});
  MoveTo(_climberSlotCandidate->GetNode().GlobalPosition3(), kDefaultMoveSpeed)
      .SetEase(Ease::OutQuad)
      .OnComplete([this] { Land(); });
}

void Movable::CancelDrag() {
  if (!_isHeld) return;
  LetGo();
  ReturnToSlot({Vec2(_startPos), GetNode().z}, [] { CollisionHelper::instance->TriggerCollisionCheck(); });
}

// The duration follows from the distance, so 90 units at a speed of 45 take 2 seconds. The last
// step sets the target itself, leaving no rounding error in the resting position.
Tween Movable::MoveTo(Vec3 target, float speed) {
  _move.Kill();
  const Vec3 from = Position();
  const auto place = [=, this](float t) { GetNode().SetGlobalPosition3(t < 1 ? Lerp(from, target, t) : target); };
  return _move = TweenFloat(this, 0, 1, glm::distance(from, target) / speed, place).SetEase(Ease::Linear);
}

int Movable::FigureOrder() const {
  // Over the ropes and under the board's effects. The boards reach some 32 units up and 25 across.
  constexpr int kLifted = 2000;
  // Each row takes 32 numbers, so the row outweighs the column: an end at x 5, y 10 gets 100 + 38
  // * 32 + 5 = 1321. The highest possible, 100 + 48 * 32 + 31 = 1667, stays below kLifted.
  constexpr int kFirst = 100;
  constexpr int kRows = 48;
  constexpr int kColumns = 32;
  const Vec2 at = GetNode().GlobalPosition();
  const int row = kRows - std::clamp(RoundToInt(at.y), 0, kRows);
  return IsLifted() ? kLifted : kFirst + row * kColumns + std::clamp(RoundToInt(at.x), 0, kColumns - 1);
}

bool Movable::IsLifted() const { return GetNode().z < 0; }

bool DrawsAfter(const Movable& end, const Movable& other) { return end.FigureOrder() >= other.FigureOrder(); }

void Movable::OnLateUpdate() { GetNode().SortedAt(SortingLayer::Default, FigureOrder()); }

Vec3 Movable::PointerInWorld() const { return {Camera::Main().ScreenToWorld(Input::PointerPosition()), 0}; }

void Movable::ChooseCandidate(ClimberSlot* nearest) {
  // With no free slot in range the last candidate stands, so the end can still be dropped there.
  if (!nearest || nearest == _climberSlotCandidate.Get()) return;
  // The end's own slot is spared, as it shows the old-place state from OnTap.
  if (_climberSlotCandidate && _climberSlotCandidate != climberSlot) _climberSlotCandidate->PlayEmpty();
  if (nearest != climberSlot.Get()) {
    nearest->SetHighlightColor(climber->materialType);
    nearest->PlayHighlight();
  }
  _climberSlotCandidate = nearest;
}

void Movable::LetGo() {
  _isHeld = false;
  _strainGrace.Stop();
  climber->OnUp();
}

void Movable::Land() {
  // Here no rope is excepted, so the dragged one must now meet the same threshold as the others.
  if (RopeCenter::instance->IsAnyRopeOverStrainThreshold()) {
    ReturnToSlot(Position() + kPickupOffset);
    return CollisionHelper::instance->TriggerCollisionCheck();
  }

  // Compared before PlaceIn overwrites climberSlot; a drop into the same slot raises no move
  // event.
  const bool hasMoved = climberSlot != _climberSlotCandidate;
  if (climberSlot) climberSlot->PlayEmpty();
  PlaceIn(*_climberSlotCandidate);
  climberSlot->PlayEmpty();
  CollisionHelper::instance->TriggerCollisionCheck();
  if (hasMoved && !IsEditorScene())
    GameEventHubHelper::TriggerEvent(GameEventType::MoveSuccess,
                                     {{"move_position", Value::Boxed(Position())}, {"game_over", false}});
}

void Movable::ReturnToSlot(Vec3 via, Action onArrival) {
  if (_climberSlotCandidate) _climberSlotCandidate->PlayEmpty();
  if (climberSlot) {
    // Claimed at once and not on arrival, so no other end can pick this slot in the meantime.
    climberSlot->movable = this;
    climberSlot->PlayEmpty();
  }
  MoveTo(via, kDefaultMoveSpeed).OnComplete([this, onArrival] {
    MoveTo(_startPos, kDefaultMoveSpeed).OnComplete(onArrival);
  });
}

// Completing one move can start another, as the first leg of ReturnToSlot does, hence the loop
// until none is active. An end whose rope is leaving is skipped, so its last flight is not cut
// short.
void Movable::FinishMoves() {
  if (!isInputAllowed) return;
  CancelDrag();
  while (_move.IsActive()) Tween(_move).Complete();
}

void ClimberClickTarget::OnTap() {
  // Blocking the tap is enough for the tutorial's lock, since OnDrag and OnUp do nothing for an
  // end that is not held.
  if (!_movable->tutorialOverride) _movable->OnTap();
}

void ClimberClickTarget::OnStart() { InputControllerBase::Instance->AddTappable(*this); }

}  // namespace belay::gameplay
