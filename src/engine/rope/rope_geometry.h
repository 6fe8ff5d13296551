#pragma once

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace belay::inline engine {

// A rope's particles in order. The board is the plane z = 0, and up, towards the viewer, is -z.
using RopeShape = std::span<const glm::vec3>;

// A place where two ropes cross as seen from above.
struct RopeCrossing {
  glm::vec2 point{};
  float alongFirst = 0;  // element index plus the fraction of that element
  float alongSecond = 0;
  bool firstOnTop = false;
  int turn = 0;  // +1 when the second rope crosses the first from its right, else -1
};

// Replaces `crossings` by those of the two ropes, in order along the first.
void FindCrossings(RopeShape first, RopeShape second, std::vector<RopeCrossing>& crossings);

// True when some particles of the two are closer than `across` in the board's plane and than `depth` in z.
bool AnyParticlesWithin(RopeShape first, RopeShape second, float across, float depth);

// From a point to the rope's centre line, as seen from above.
float DistanceToRope(RopeShape rope, glm::vec2 point);

// The fraction of the way from `from` to `to` that lies nearest to `point`.
inline float NearestFraction(glm::vec2 from, glm::vec2 to, glm::vec2 point) {
  const glm::vec2 along = to - from;
  return std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f), 0.f, 1.f);
}

}  // namespace belay::inline engine
