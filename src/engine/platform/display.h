#pragma once

#include "engine/core/math.h"

namespace belay::inline engine {

// Every canvas is this many units high; its width follows the display.
inline constexpr float kCanvasHeight = 2688;

// The portrait area that the game draws in. Pixels count from its bottom left corner; canvas units from its centre.
// Both have y pointing up.
class Display {
 public:
  // `unsafe` is what a notch or a system bar covers, in pixels.
  static void Configure(Vec2 sizeInPixels, Insets unsafe = {});

  static Vec2 Size();
  static Rect SafeArea();

  static Rect CanvasRect();
  static float PixelsPerCanvasUnit();
  static Affine CanvasToScreen();
  static Vec2 ScreenToCanvas(Vec2 pixels);
};

}  // namespace belay::inline engine
