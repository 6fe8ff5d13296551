#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace belay::inline engine {

// The primary pointer (left button or first touch) and the keyboard, as they stand in this frame.
class Input {
 public:
  // In pixels from the display's bottom left corner.
  static Vec2 PointerPosition();
  static bool IsPointerHeld();
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  // Notches of the mouse wheel; up is positive.
  static float Wheel();

  // Keys go by the names on them: "A", "1", "Space", "Return", "Backspace", "Escape", "Left". Case is ignored.
  static bool WasKeyPressed(std::string_view key);
  static bool IsKeyHeld(std::string_view key);
  static const std::string& TypedText();

  // The window and the driver feed these. A frame takes at most one press or release, so that none is missed.
  static void FeedPointerMove(Vec2 position);
  static void FeedPointerButton(bool down);
  // The same in the window's pixels from its bottom left corner; a press in the bars beside the display lands nowhere.
  static void FeedWindowPointerMove(Vec2 windowPixels);
  static void FeedWindowPointerButton(bool down);
  static void FeedWheel(float notches);
  static void FeedKey(std::string_view key, bool down);
  static void FeedText(std::string_view text);

  // Called by the frame loop.
  static void BeginFrame();
};

}  // namespace belay::inline engine
