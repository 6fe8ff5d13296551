/*
 * Compares the pointer with its press point at each drag and release, and raises the event for the
 * longer axis once the distance passes the threshold.
 */
#include "framework/input/ui_swipe_detector.h"

#include "engine/platform/display.h"

namespace belay::inline framework {

void UISwipeDetector::Detect(const PointerEvent& event) {
  constexpr float kSwipeThresholdFactor = 10;
  const Vec2 travel = event.position - event.pressPosition;
  // On a display 1080 pixels wide, the travel must be longer than 108 in any direction.
  if ((_isSwiped && shouldPointerDownBeforeSwipe) || glm::length(travel) <= Display::Size().x / kSwipeThresholdFactor) {
    return;
  }
  _isSwiped = true;
  if (std::abs(travel.x) > std::abs(travel.y)) {
    (travel.x < 0 ? OnSwipeRight : OnSwipeLeft).Raise();
  } else {
    (travel.y < 0 ? OnSwipeUp : OnSwipeDown).Raise();
  }
}

}  // namespace belay::inline framework
