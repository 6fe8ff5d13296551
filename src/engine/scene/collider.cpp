/*
 * Keeps a list of the enabled colliders and answers ray and sphere queries by testing them one by
 * one, reading each node's transform at the time of the query. OnEnable and OnDisable maintain the
 * list, which holds plain pointers and owns nothing.
 */
#include "engine/scene/collider.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace belay::inline engine {
namespace {

std::vector<Collider*>& Enabled() {
  static std::vector<Collider*> colliders;
  return colliders;
}

}  // namespace

Vec3 Collider::WorldCenter() const {
  return {GetNode().LocalToGlobal().Point(Vec2(center)), GetNode().GlobalPosition3().z + center.z};
}

float Collider::WorldRadius() const { return radius * glm::length(GetNode().LocalToGlobal().x); }

void Collider::OnEnable() { Enabled().push_back(this); }

void Collider::OnDisable() { std::erase(Enabled(), this); }

Ray Ray::FromScreen(Vec2 pixels) {
  return {Vec3(Camera::Main().ScreenToWorld(pixels), Camera::Main().position.z), Vec3(0, 0, 1)};
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> hits;
  for (Collider* collider : Enabled()) {
    if (!(collider->layers & mask)) continue;
    const Vec3 toCenter = collider->WorldCenter() - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    const float radius = collider->WorldRadius();
    // Pythagoras, which relies on a direction of length 1. A centre 5 along the ray and 3 beside
    // it, with radius 5, gives 25 - (34 - 25) = 16: half a chord of 4, so the hit is at distance
    // 1.
    const float halfChordSquared = radius * radius - (glm::dot(toCenter, toCenter) - along * along);
    if (halfChordSquared < 0) continue;
    const float halfChord = std::sqrt(halfChordSquared);
    // An origin inside the sphere hits at 0; a sphere wholly behind the origin fails the next
    // test.
    const float distance = std::max(along - halfChord, 0.0f);
    if (along + halfChord >= 0 && distance <= maxDistance) hits.push_back({collider, distance});
  }
  // Stable, so equally distant hits stay in the order of enabling.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  std::vector<Collider*> found;
  for (Collider* collider : Enabled()) {
    if (!(collider->layers & mask)) continue;
    if (glm::distance(center, collider->WorldCenter()) <= radius + collider->WorldRadius()) found.push_back(collider);
  }
  return found;
}

}  // namespace belay::inline engine
