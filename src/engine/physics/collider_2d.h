#pragma once

#include <vector>

#include "engine/scene/collider.h"

namespace belay::inline engine {

// A flat shape about a world node's pivot, which rays in the x-y plane find while it is enabled. It moves and turns
// with its node, but keeps its size.
class Collider2D : public Component {
 public:
  explicit Collider2D(LayerMask layers, float radius = 0) : layers(layers), radius(radius) {}

  LayerMask layers;
  // A circle when it has a radius, or else a box.
  float radius;
  Vec2 boxSize{1};
};

struct RaycastHit2D {
  Collider2D* collider;
  Vec2 point;
  float distance;
};

// Nearest first. A shape in which the ray starts is not hit.
std::vector<RaycastHit2D> RaycastAll2D(Vec2 from, Vec2 to, LayerMask mask = kAllLayers);

}  // namespace belay::inline engine
