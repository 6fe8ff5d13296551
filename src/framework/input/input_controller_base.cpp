/*
 * Casts a ray from the pointer into the world and passes presses, movement and releases to the
 * tappable that it hits. OnUpdate drives this each frame: Press picks the selection and notes
 * where the pointer went down, Hold sends swipes and drags to it, and a release ends the hold.
 */
#include "framework/input/input_controller_base.h"

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/ui/pointer_events.h"

namespace belay::inline framework {
namespace {

// In canvas units.
constexpr float kMoveThreshold = 65;
constexpr float kRayLength = 400;

std::optional<RaycastHit> HitUnderPointer() {
  return Raycast(Ray::FromScreen(Input::PointerPosition()), kRayLength, kInputMask);
}

Component* TappableOf(const std::optional<RaycastHit>& hit) {
  // A cast across the object, since ITappable does not derive from Component. A node without a
  // tappable gives null, as does no hit.
  return hit ? dynamic_cast<Component*>(hit->collider->GetNode().Get<ITappable>()) : nullptr;
}

Direction DirectionOf(Vec2 travel) {
  // A travel of (3, -5) gives Down. Equal amounts count as horizontal.
  if (std::abs(travel.x) < std::abs(travel.y)) return travel.y > 0 ? Direction::Up : Direction::Down;
  return travel.x > 0 ? Direction::Right : Direction::Left;
}

}  // namespace

void InputControllerBase::AddTappable(Component& tappable) {
  // Removed first, so that adding a component twice lists it once.
  RemoveTappable(tappable);
  _tappables.push_back(tappable);
}

void InputControllerBase::RemoveTappable(Component& tappable) { std::erase(_tappables, Handle<Component>(tappable)); }

void InputControllerBase::OnCreate() {
  // A second controller destroys its own node and leaves the first as Instance.
  if (Instance) return GetNode().Destroy();
  Instance = this;
}

void InputControllerBase::OnUpdate() {
  std::erase(_tappables, nullptr);
  if (!_isInputEnabled || _tappables.empty() || HasTapConstraint()) return;

  // Press, hold and release run in this order, so that a press and release within one frame still
  // give OnTap before OnUp. The interface blocks only presses; a hold may end over it.
  if (Input::WasPointerPressed() && !PointerEvents::IsPointerOverInterface()) Press();
  Hold();
  if (Input::WasPointerReleased()) {
    if (Selected()) Selected()->OnUp(_selected.Get() == TappableOf(HitUnderPointer()));
    _selected = nullptr;
  }
  _previousMousePos = Input::PointerPosition();
}

void InputControllerBase::Press() {
  if (const auto hit = HitUnderPointer()) {
    _selected = TappableOf(hit);
    if (Selected() && std::ranges::count(_tappables, _selected) > 0) Selected()->OnTap();
  }
  _previousMousePos = _mouseDownPos = Input::PointerPosition();
}

void InputControllerBase::Hold() {
  const Vec2 travel = Input::PointerPosition() - _mouseDownPos;
  // At 2 pixels for each canvas unit, the longer axis must pass 130 pixels.
  const float threshold = kMoveThreshold * Display::PixelsPerCanvasUnit();
  if (Selected() && std::max(std::abs(travel.x), std::abs(travel.y)) > threshold)
    Selected()->OnSwipe(DirectionOf(travel));
  // Asked again, because OnSwipe may have cleared the selection.
  if (Selected()) Selected()->OnDrag(Vec3(Input::PointerPosition() - _previousMousePos, 0));
}

}  // namespace belay::inline framework
