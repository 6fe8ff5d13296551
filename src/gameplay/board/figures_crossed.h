#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "gameplay/board/buckets.h"
#include "gameplay/board/rope_layering.h"

namespace belay::gameplay {

class Movable;
class RopeV2;

// The figures on the rope ends stand over the ropes, but an end is sunk into the wall: whatever rope lies across it is
// drawn over its figure instead, after it, so that a rope laid over a climber is seen to lie on top. Of two figures,
// a rope that lies across both is drawn over the one drawn later.
class FiguresCrossed {
 public:
  // What an end's figure does to the drawing of the ropes across it.
  struct End {
    const Movable* end;
    Vec3 position;
    // Sunk into the wall, for ropes to lie across, rather than lifted or held.
    bool isSunk;
    bool showsClimber;

    // Where its figure covers the board, with the reach of a rope beyond.
    Rect Covered() const;
    bool operator==(const End&) const = default;
  };
  // A piece of rope in the order of drawing, with the strand it is of among all, and which it is as the layering took
  // them.
  struct Piece {
    const RopeV2* rope;
    int strand;
    Vec3 from;
    Vec3 to;
    uint32_t layered;
  };

  // Of each piece, the end whose figure it is drawn over, or none. `placeInOrder` holds where each piece as the
  // layering took them comes in the order of drawing.
  const std::vector<const Movable*>& Find(std::span<const Piece> pieces, std::span<const End> ends,
                                          const RopeLayering& layering, std::span<const uint32_t> placeInOrder);

 private:
  void FindAcross(const End& end);
  void FindTaken(const RopeV2* own, const Rect& covered);
  void LiftWhatLiesOver(const RopeLayering& layering, std::span<const uint32_t> placeInOrder);

  std::span<const Piece> _pieces;
  std::vector<const Movable*> _across;
  // Per piece, the middle of its centre line; and the pieces by the square of a grid that their middle lies in, listed
  // only once an end needs them.
  std::vector<Vec2> _middles;
  SquareGrid _grid;
  Buckets<uint32_t> _bySquare;
  bool _isFiled = false;
  // Of the pieces near an end, in the order of drawing: which of them lie across it; those of its own rope over its
  // figure; and those taken whose neighbours are still to be looked at.
  std::vector<uint32_t> _near;
  std::vector<bool> _taken;
  std::vector<size_t> _ownCovered;
  std::vector<size_t> _reached;
};

}  // namespace belay::gameplay
