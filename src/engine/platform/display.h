#pragma once

#include <optional>

#include "engine/core/math.h"

namespace belay::inline engine {

// Every canvas is this many units high; its width follows the display.
inline constexpr float kCanvasHeight = 2688;

// The middle of a window of that many pixels, kept between 3:4 and 9:21, in pixels from its bottom left corner.
Rect PortraitArea(Vec2 windowSize);

// The portrait area that the game draws in, boxed in the middle of a window of another shape. Pixels count from the
// area's bottom left corner, canvas units from its centre; both have y pointing up.
class Display {
 public:
  // `unsafe` is what a notch or a system bar covers of the window, in pixels.
  static void Configure(Vec2 windowSize, Insets unsafe = {});

  static Vec2 WindowSize();
  // Where the display lies in the window, in the window's pixels from its bottom left corner.
  static Rect Area();
  static Vec2 Size();
  static Rect SafeArea();
  // Null where the point lies in the bars beside the display.
  static std::optional<Vec2> FromWindow(Vec2 windowPixels);
  static Vec2 ToWindow(Vec2 pixels);

  static Rect CanvasRect();
  static float PixelsPerCanvasUnit();
  static Affine CanvasToScreen();
  static Vec2 ScreenToCanvas(Vec2 pixels);
};

}  // namespace belay::inline engine
