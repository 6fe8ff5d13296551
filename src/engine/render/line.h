#pragma once

#include <vector>

#include "engine/render/graphic.h"

namespace belay::inline engine {

// A smooth-edged stroke through points in the node's own space.
class Line : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 8;
  // Joins the last point to the first.
  bool closed = false;

  void Draw(DrawList& list, const NodeView& view) override;
};

}  // namespace belay::inline engine
