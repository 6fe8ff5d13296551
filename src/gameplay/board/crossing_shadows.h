#pragma once

#include <span>
#include <vector>

#include "gameplay/board/rope_layering.h"

namespace belay::gameplay {

// Where a rope passes over another, its shadow falls on the one beneath: nearer to it than to the wall, so less far
// aside. It darkens the ribs of the pieces beneath, and so fades along them.
class CrossingShadows {
 public:
  // Per piece, as the layering took them, how dark the shadows of the pieces over it fall at its ends, from 0 to 1;
  // `placeInOrder` holds where each piece comes in the order of drawing.
  const std::vector<Vec2>& Darken(std::span<const RopeLayering::Piece> pieces, const RopeLayering& layering,
                                  std::span<const uint32_t> placeInOrder);

 private:
  // How dark the shadow of one piece falls at either end of the piece beneath, from their centre lines as layered.
  static Vec2 Cast(const RopeLayering::Piece& above, const RopeLayering::Piece& beneath);

  // Per edge of the layering, how dark the shadow of the piece over falls on the piece beneath, once worked out: kept
  // with the edge. A shadow is worked out only where it may darken the piece beneath, and that of an edge kept once it
  // may.
  std::vector<Vec2> _cast;
  std::vector<Vec2> _darkening;
  // While the shadows are worked out: those of the layering before.
  std::vector<Vec2> _castBefore;
};

}  // namespace belay::gameplay
