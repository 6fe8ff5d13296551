/*
 * Inverts a 2D affine transform and finds the upright box around a transformed rectangle.
 */
#include "engine/core/math.h"

namespace belay::inline engine {

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Undoes the shift in the inverse's own axes: a plain move by (3, 0) gets the origin (-3, 0).
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values add up to the farthest corner: a half size of (2, 1) turned by 90 degrees
  // reaches (1, 2).
  const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
  const Vec2 center = Point(rect.Center());
  return {center - reach, center + reach};
}

}  // namespace belay::inline engine
