#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/pointer_events.h"

namespace belay::inline engine {

// A clipped window onto a taller content node, with drag, inertia, rubber-band ends and the mouse wheel.
class ScrollView : public Component, public DragHandler {
 public:
  // False leaves the scrolling to code.
  bool draggable = true;

  // As wide as the view and hung from its top. Give it a height, or a column layout that fits its height.
  Node& Content() const { return *_content; }

  // How far the top of the content lies above the top of the view. It is the content's position.y.
  float Offset() const { return _content->position.y; }
  float MaxOffset() const;
  // Both clamp the offset and end any glide. A drag holds off until the tween is over.
  void SetOffset(float offset);
  Tween ScrollTo(float offset, float duration, Ease ease = Ease::InOutSine);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  // A tap on a gliding list stops it and presses nothing in it.
  bool CatchesPress(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnAttach() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  bool TakesInput() const { return draggable && !_scroll.IsActive(); }

  Handle<Node> _content;
  Tween _scroll;
  float _velocity = 0;
  bool _dragging = false;
};

ScrollView& AddScrollView(Node& parent);

}  // namespace belay::inline engine
