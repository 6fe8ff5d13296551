#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "gameplay/board/rope_layering.h"

namespace belay::gameplay {

// Where a rope hooked round another goes from over it to under it, between their two crossings, a piece over the other
// ends in a raw edge across it, where the next piece along goes under it: its outline breaks off there, and its face
// meets the other's with no line between them. Along that end, where it lies over the other within both outlines, the
// piece is drawn with an outline too, so that the outlines of the two ropes join.
class HookTips {
 public:
  // Of one end of a piece, the stretch of its rib that lies over the rope beneath within both outlines: from and to,
  // along the normal to the left of the piece; both zero at an end that is not raw.
  using Met = Vec2;
  // Of a piece, at its start and at its end.
  using Ends = std::array<Met, 2>;

  // Per piece, as the layering took them; `placeInOrder` holds where each piece comes in the order of drawing.
  const std::vector<Ends>& Find(std::span<const RopeLayering::Piece> pieces, const RopeLayering& layering,
                                std::span<const uint32_t> placeInOrder);

 private:
  static std::optional<Met> Meet(const RopeLayering::Piece& top, int end, const RopeLayering::Piece& beneath);

  std::vector<Ends> _ends;
};

}  // namespace belay::gameplay
