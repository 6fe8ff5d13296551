#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/scene/view_list.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_layering.h"

namespace belay::gameplay {

class Movable;

// Draws all ropes as one heap of short pieces, layered crossing by crossing, so that each shows who is on top there.
//
// The figures on the ends stand over the ropes, but an end is sunk into the wall: whatever rope lies across it is drawn
// over its figure instead, by that end's own RopesAcross, so that a rope laid over a climber is seen to lie on top.
class RopeRenderer : public Graphic {
 public:
  explicit RopeRenderer(RopeCenter& ropes) : _ropes(ropes) {}

  void Draw(DrawList& list, const NodeView& view) override;
  // The pieces that lie across that end, drawn in this frame after its figure.
  void DrawAcross(const Movable& end, DrawList& list) const;

  // One length of the drawn centre line, from the far end of its rope, for as long as it is drawn.
  struct Stretch {
    Vec3 from;
    Vec3 to;
    // How far to each side the rope reaches at the start of the stretch, its halo included.
    Vec2 reach;
  };
  // Per rope strand, in the order of drawing the last frame.
  std::vector<std::vector<Stretch>> Stretches() const;

 private:
  // A cut across the rope: a unit normal, how far the rope reaches on either side of the centre along it, the half
  // width that its picture spans, and the radius of the bend there, positive to the left.
  struct Rib {
    Vec3 center;
    Vec2 across;
    Vec2 reach{1};
    float bend = INFINITY;
    float halfWidth = 1;
    // The height that its shadow falls from.
    float shade = 0;
  };
  // A length of the rope within one turn of its twist, from and to those shares of the turn.
  struct Piece {
    Rib from;
    Rib to;
    float fromTurn;
    float toTurn;
    Paint paint;
    const RopeV2* rope;
    int strand;
    int along;
    // The end whose figure this lies across, if any.
    const Movable* across = nullptr;
  };

  void LayerPieces();
  void Smooth(RopeShape particles);
  void RoundTightBends();
  void CutIntoPieces(const RopeV2& rope, const Paint& paint);
  void SetWidths(size_t first);
  void Unfold(size_t first);
  void SetShadowHeights(size_t first);
  static Vec2 Corner(const Rib& rib, float side, Vec2 shiftPerHeight);
  static bool KeepsItsWayRound(const Piece& piece, Vec2 shiftPerHeight);
  void FindPiecesAcross(const Movable& end);
  void DrawPieces(DrawList& list, const Movable* across) const;

  Handle<RopeCenter> _ropes;
  std::vector<Vec3> _curve;
  std::vector<float> _bends;
  std::vector<Piece> _pieces;
  std::vector<size_t> _near;
  RopeLayering _layering;
  std::vector<RopeLayering::Piece> _layered;
  std::vector<Piece> _layeredPieces;
  NodeView _view{};
  int64_t _drawnFrame = -1;
};

// Draws, over the figure of its end, the ropes that lie across that end.
class RopesAcross : public Graphic {
 public:
  explicit RopesAcross(Movable& end) : _end(end) {}

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  Handle<Movable> _end;
};

}  // namespace belay::gameplay
