#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace belay::inline engine {

// One bit per collision layer; the game names the bits.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

// A sphere on a world node, found by the queries below while it is enabled. It scales with its node.
class Collider : public Component {
 public:
  Collider(LayerMask layers, float radius, Vec3 center = Vec3(0)) : layers(layers), radius(radius), center(center) {}

  LayerMask layers;
  float radius;
  Vec3 center;

  Vec3 WorldCenter() const;
  float WorldRadius() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct Ray {
  Vec3 origin;
  // Of length 1.
  Vec3 direction;

  // From the camera through that pixel.
  static Ray FromScreen(Vec2 pixels);
};

struct RaycastHit {
  Collider* collider;
  float distance;
};

// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask = kAllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = kAllLayers);
// In the order in which they were enabled.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);

}  // namespace belay::inline engine
