#pragma once

#include "engine/scene/view_list.h"

namespace belay::inline engine {

// In pixels, y up.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  // Since the last frame.
  Vec2 delta;
};

// A press goes to the topmost node that catches the pointer, and from there up to the nearest one with a handler.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when the press ends elsewhere, or a scroll view above takes it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the node that was pressed, with no drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  // Asked first of a press on it or on anything it holds: true keeps the press from what lies under the finger, which
  // may still drag it.
  virtual bool CatchesPress(const PointerEvent&) { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(float /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

class PointerEvents {
 public:
  // The topmost node that catches the pointer at that pixel.
  static Node* NodeAt(Vec2 pixels);
  // The node whose handler a press at that pixel would reach; none where presses are swallowed.
  static Node* PressTargetAt(Vec2 pixels);
  static Node* PressTargetAt(Vec2 pixels, const std::vector<NodeView>& views);
  // True also when a click in this frame has just closed what was under the pointer.
  static bool IsPointerOverInterface();
  // For that many seconds of real time, a press that starts inside the box reaches nothing: what closes under a tap
  // keeps the second press of a double tap from acting on what it uncovers.
  static void Swallow(Rect pixels, float seconds);
  // The longest gap between the two presses of a double tap.
  static constexpr float kDoubleTapSeconds = 0.3f;

  // Called by the frame loop.
  static void Dispatch();
};

}  // namespace belay::inline engine
