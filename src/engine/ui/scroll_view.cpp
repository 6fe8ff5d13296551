#include "engine/ui/scroll_view.h"

namespace belay::inline engine {
namespace {

// Per frame.
constexpr float kGlideRetention = 0.955f;
constexpr float kOvershootRetention = 0.6f;
constexpr float kSpringBack = 0.2f;

// In canvas units a second each second: beside the drag of the air, a grip that brings a glide to a true stop once it
// is too slow to see, rather than a creep that goes on unseen for a second more.
constexpr float kFriction = 400;
constexpr float kRubberBandReach = 120;
constexpr float kWheelSpeed = 1500;

}  // namespace

void ScrollView::OnAttach() {
  GetNode().clipsChildren = true;
  GetNode().catchesPointer = true;
  _content = GetNode().AddChild("Content").Docked(kTop).FullWidth();
}

float ScrollView::MaxOffset() const { return std::max(_content->Size().y - GetNode().Size().y, 0.0f); }

void ScrollView::SetOffset(float offset) {
  _scroll.Kill();
  _velocity = 0;
  _content->position.y = Clamped(offset);
}

Tween ScrollView::ScrollTo(float offset, float duration, Ease ease) {
  SetOffset(Offset());
  return _scroll = TweenField(*_content, _content->position.y, Clamped(offset), duration).SetEase(ease);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!TakesInput()) return;
  const float travel = GetNode().LocalToScreen().Inverse().Vector(event.delta).y;
  const float overshoot = std::abs(Offset() + travel - Clamped(Offset() + travel));
  const float step = travel / (1 + overshoot / kRubberBandReach);
  _content->position.y += step;
  _velocity = Lerp(_velocity, step / kFrameSeconds, 0.4f);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

bool ScrollView::CatchesPress(const PointerEvent&) { return std::exchange(_velocity, 0.0f) != 0; }

void ScrollView::OnWheel(float notches) {
  if (TakesInput()) _velocity -= notches * kWheelSpeed;
}

void ScrollView::OnUpdate() {
  if (_dragging || _scroll.IsActive()) return;
  const float overshoot = Offset() - Clamped(Offset());
  _velocity *= overshoot != 0 ? kOvershootRetention : kGlideRetention;
  _velocity -= std::copysign(std::min(std::abs(_velocity), kFriction * kFrameSeconds), _velocity);
  _content->position.y +=
      _velocity * kFrameSeconds - (std::abs(overshoot) < 0.5f ? overshoot : overshoot * kSpringBack);
}

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = 0;
}

ScrollView& AddScrollView(Node& parent) { return parent.AddChild("ScrollView").Add<ScrollView>(); }

}  // namespace belay::inline engine
