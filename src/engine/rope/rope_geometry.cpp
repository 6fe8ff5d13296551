/*
 * Compares ropes as seen from above, taking each as a chain of straight elements between
 * neighbouring particles. Crossings and distances are worked out in x and y; z only tells which
 * rope is on top and whether two particles are close in depth. Bounding rectangles spare the
 * pairwise loops where ropes lie apart.
 */
#include "engine/rope/rope_geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace belay::inline engine {
namespace {

struct Extent {
  glm::vec2 low, high;

  bool Overlaps(const Extent& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
  }
};

Extent ExtentOf(RopeShape shape, float margin = 0) {
  // An empty shape keeps these inverted bounds, which overlap nothing, so FindCrossings does not
  // reach second[0] of an empty rope.
  Extent extent{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (glm::vec2 point : shape) extent = {glm::min(extent.low, point), glm::max(extent.high, point)};
  return {extent.low - margin, extent.high + margin};
}

// Twice the signed area, in double so that neighbouring elements agree on which side a shared particle lies.
double Side(glm::dvec2 from, glm::dvec2 to, glm::dvec2 point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

}  // namespace

void FindCrossings(RopeShape first, RopeShape second, std::vector<RopeCrossing>& crossings) {
  crossings.clear();
  const Extent secondExtent = ExtentOf(second);
  for (size_t i = 0; i + 1 < first.size(); ++i) {
    const glm::vec3 a = first[i], b = first[i + 1];
    if (!ExtentOf(first.subspan(i, 2)).Overlaps(secondExtent)) continue;
    double sideD = Side(a, b, second[0]);
    for (size_t j = 0; j + 1 < second.size(); ++j) {
      const glm::vec3 c = second[j], d = second[j + 1];
      const double sideC = sideD;
      sideD = Side(a, b, d);
      // A zero counts as the negative side, so sides 2, 0, -2 give one crossing, not two.
      // Differing sides also keep the divisors below from being zero.
      if ((sideC > 0) == (sideD > 0)) continue;
      const double sideA = Side(c, d, a), sideB = Side(c, d, b);
      if ((sideA > 0) == (sideB > 0)) continue;
      const auto s = static_cast<float>(sideA / (sideA - sideB)), t = static_cast<float>(sideC / (sideC - sideD));
      const glm::vec3 onFirst = glm::mix(a, b, s);
      // With a (0,0), b (4,0), c (1,-1) and d (1,3), sideC is -4 and sideD 12, so t is 0.25; s is
      // 4 / 16, and the turn is +1.
      crossings.push_back({onFirst, i + s, j + t, onFirst.z<glm::mix(c.z, d.z, t), sideD> 0 ? 1 : -1});
    }
  }
}

bool AnyParticlesWithin(RopeShape first, RopeShape second, float across, float depth) {
  const Extent reach = ExtentOf(second, across);
  for (const glm::vec3& p : first) {
    if (!reach.Overlaps({p, p})) continue;
    for (const glm::vec3& q : second) {
      const glm::vec3 d = p - q;
      if (d.x * d.x + d.y * d.y < across * across && std::abs(d.z) < depth) return true;
    }
  }
  return false;
}

float DistanceToRope(RopeShape rope, glm::vec2 point) {
  // Stays infinite for a rope of fewer than two particles.
  float nearest = INFINITY;
  for (size_t i = 0; i + 1 < rope.size(); ++i) {
    const glm::vec2 from = rope[i], to = rope[i + 1];
    nearest = std::min(nearest, glm::distance(point, glm::mix(from, to, NearestFraction(from, to, point))));
  }
  return nearest;
}

}  // namespace belay::inline engine
