#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "gameplay/board/rope_center.h"

namespace belay::gameplay {

// Draws all ropes as one heap of short pieces, deepest first, so that each crossing shows who is on top there.
class RopeRenderer : public Graphic {
 public:
  explicit RopeRenderer(RopeCenter& ropes) : _ropes(ropes) {}

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  // A cut across the rope: a unit normal, and how far the rope reaches on either side of the centre along it.
  struct Rib {
    Vec3 center;
    Vec2 across;
    Vec2 reach{1};
  };
  // One turn of the twist, or that share of one.
  struct Piece {
    Rib from;
    Rib to;
    float share;
    Paint paint;
  };

  void Smooth(RopeShape particles);
  void CutIntoPieces(const Paint& paint);
  void SetWidths(size_t first);

  Handle<RopeCenter> _ropes;
  std::vector<Vec3> _curve;
  std::vector<Piece> _pieces;
};

}  // namespace belay::gameplay
