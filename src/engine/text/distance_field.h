#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace belay::inline engine {

// How far a field reaches on each side of a glyph's contour, in ems.
inline constexpr float kFieldOutside = 0.25f;
inline constexpr float kFieldInside = 0.0625f;

struct Edge {
  Vec2 from;
  Vec2 to;
};

// A glyph as its distance from the contour, from which it can be drawn sharp at any size and with any outline.
struct DistanceField {
  int width = 0;
  int height = 0;
  // Bottom row first: 0 is far outside and 255 well inside.
  std::vector<uint8_t> values;
  Rect bounds;
};

// The edges, in ems, must form at least one closed contour.
DistanceField MakeDistanceField(std::span<const Edge> edges);

// The Paint::fieldEdge that draws a glyph `grow` ems fatter, blending over one pixel.
inline Vec2 FieldEdge(float grow, float pixelsPerEm) {
  // The blend has to end before the field does, or tiny text would stand in a haze.
  const float slope = std::max(pixelsPerEm, 0.5f / kFieldInside);
  return {(kFieldOutside + kFieldInside) * slope, std::min(0.0f, (grow - kFieldOutside) * slope + 0.5f)};
}

}  // namespace belay::inline engine
