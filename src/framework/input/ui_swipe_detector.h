#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"

namespace belay::inline framework {

// Swipes over a panel. Each event is named for the side that the swipe brings into view, so a pointer moving right
// raises OnSwipeLeft.
class UISwipeDetector : public Component, public PressHandler, public DragHandler {
 public:
  Event<> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
  // At most one swipe for each press.
  bool shouldPointerDownBeforeSwipe = true;

  void OnPointerDown(const PointerEvent&) override { _isSwiped = false; }
  void OnDrag(const PointerEvent& event) override { Detect(event); }
  void OnPointerUp(const PointerEvent& event) override { Detect(event); }

 protected:
  void OnAttach() override { GetNode().catchesPointer = true; }

 private:
  void Detect(const PointerEvent& event);

  bool _isSwiped = false;
};

}  // namespace belay::inline framework
