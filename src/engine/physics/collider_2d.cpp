/*
 * Finds the 2D colliders that a line segment crosses by testing every one under the top node with
 * Box2D's shape casts, without a physics world. Disabled colliders and those outside the mask are
 * skipped.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include "engine/scene/node.h"

namespace belay::inline engine {
namespace {

bool Cast(const Collider2D& collider, const b2RayCastInput& ray, b2RayCastOutput& hit) {
  const Affine place = collider.GetNode().LocalToGlobal();
  // Only the direction of the x axis is used, so scale is ignored: an axis of (0, 2) gives 90
  // degrees.
  const b2Transform transform({place.origin.x, place.origin.y}, b2Rot(std::atan2(place.x.y, place.x.x)));
  if (collider.radius > 0) {
    b2CircleShape circle;
    circle.m_radius = collider.radius;
    return circle.RayCast(&hit, ray, transform, 0);
  }
  b2PolygonShape box;
  box.SetAsBox(collider.boxSize.x / 2, collider.boxSize.y / 2);
  return box.RayCast(&hit, ray, transform, 0);
}

}  // namespace

std::vector<RaycastHit2D> RaycastAll2D(Vec2 from, Vec2 to, LayerMask mask) {
  const b2RayCastInput ray{{from.x, from.y}, {to.x, to.y}, 1};
  std::vector<RaycastHit2D> hits;
  for (Collider2D* collider : Node::Top().GetAllInChildren<Collider2D>()) {
    b2RayCastOutput hit;
    if (!collider->IsActiveAndEnabled() || !(collider->layers & mask) || !Cast(*collider, ray, hit)) continue;
    // From (0, 0) to (10, 0), a fraction of 0.25 gives the point (2.5, 0) and distance 2.5.
    hits.push_back({collider, Lerp(from, to, hit.fraction), glm::distance(from, to) * hit.fraction});
  }
  std::ranges::stable_sort(hits, {}, &RaycastHit2D::distance);
  return hits;
}

}  // namespace belay::inline engine
