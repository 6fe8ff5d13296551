#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/rope/rope_geometry.h"

namespace belay::gameplay {

// The centre line that a rope is drawn along: its particles with the corners cut off, and no bend tighter than its
// picture can show, from the far end of the rope.
class RopeCurve {
 public:
  // Rounds the chain's corners off by cutting them, widens the bends that are still too tight, and cuts the corners
  // once more, for a curve whose every point turns by a few degrees at most. It runs from the far end, where the twist
  // then stays put.
  const std::vector<Vec3>& Smooth(RopeShape particles);

 private:
  void CutCorners();
  void RoundTightBends();

  std::vector<Vec3> _points;
  // Per point, whether its bend may still be too tight; bytes rather than bits, read at every point of a pass.
  std::vector<uint8_t> _unsure;
};

// Of the circle through the three points as seen from above, negative where the way turns right; infinite on a straight
// line.
float BendRadius(Vec3 before, Vec3 at, Vec3 after);
// Whether the way turns between the two steps by more than a facet of the picture may show.
bool Bends(Vec2 in, Vec2 out);

}  // namespace belay::gameplay
