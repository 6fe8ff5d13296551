#pragma once

#include "engine/core/math.h"

namespace belay::inline engine {

// The orthographic view of the world, looking along +z. Every scene starts with a fresh one.
struct Camera {
  Vec3 position{0, 0, -30};
  // Half the visible height, in world units.
  float orthographicSize = 30;
  Color background = Color::Hex(0x141a38);

  static Camera& Main();

  Affine WorldToScreen() const;
  Vec2 ScreenToWorld(Vec2 pixels) const { return WorldToScreen().Inverse().Point(pixels); }
  Vec2 WorldToCanvas(Vec2 point) const;
  Rect VisibleRect() const;
};

}  // namespace belay::inline engine
