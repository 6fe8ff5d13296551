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
  void DrawAcross(const Movable& end, DrawList& list);

  // One length of the drawn centre line, from the far end of its rope, for as long as it is drawn.
  struct Stretch {
    Vec3 from;
    Vec3 to;
    // How far to each side the rope reaches at the start of the stretch, its halo included.
    Vec2 reach;
  };
  // As drawn the last frame: per rope strand, in the ropes' order, its stretches along it from its far end.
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
    // The depth that its shadow falls from: the centre's z, smaller on a higher rope, evened out in tight bends.
    float shadowDepth = 0;
  };
  // A length of the rope within one turn of its twist, from and to those shares of the turn.
  struct Piece {
    Rib from;
    Rib to;
    float fromTurn;
    float toTurn;
    const RopeV2* rope = nullptr;
    // Of the ropes' pictures, in the order of the board's ropes, and which making of it.
    uint32_t picture = 0;
    uint64_t made = 0;
    int strand = 0;
    int along = 0;
    // Among its picture's pieces.
    uint32_t place = 0;
    // The end whose figure this lies across, if any.
    const Movable* across = nullptr;
  };
  // What a picture was given to the draw list in.
  struct Seen {
    Affine toScreen;
    Rect clip;
    float alpha = 1;
    Paint paint;

    bool operator==(const Seen&) const = default;
  };
  // What one rope drew, kept while nothing that it was drawn from changes.
  struct RopePicture {
    const RopeV2* rope = nullptr;
    RopeId simRope{};
    std::vector<Vec3> particles;
    std::optional<int> torn;
    // Counted over all pictures made.
    uint64_t made = 0;
    // Along each of its strands in turn, numbered from 0 within the rope.
    std::vector<Piece> pieces;
    int strands = 0;
    // The same as the layering takes them, each with how far along its strand its middle lies.
    std::vector<RopeLayering::Piece> layered;
    // The box round its pieces' middles.
    Rect middles{Vec2(INFINITY), Vec2(-INFINITY)};
    // What its pieces gave the draw list, first their shadows and then themselves, in their order: the mark before
    // each piece's shadow, then before each piece, and the mark after the last.
    DrawList drawn;
    std::vector<DrawList::Mark> marks;
    std::optional<Seen> seen;
    // Of each piece, how dark the shadows of the ropes over it fall at its ends, from 0 to 1, as the board was last
    // layered; and the piece darkened so, given to the draw list, with a mark before each and after the last.
    std::vector<Vec2> darkening;
    std::vector<Vec2> drawnDarkening;
    DrawList darkened;
    std::vector<DrawList::Mark> darkenedMarks;
  };
  // What an end's figure does to the drawing of the ropes across it.
  struct EndState {
    const Movable* end;
    Vec3 position;
    bool isInputAllowed;
    bool showsClimber;

    bool operator==(const EndState&) const = default;
  };
  // A piece as a layer draws it: of which picture, and which of its pieces.
  struct Drawn {
    uint32_t picture;
    uint32_t place;

    bool operator==(const Drawn&) const = default;
  };
  // The pieces drawn over one end's figure, or over none, in the order of drawing; and what they gave the draw list,
  // in the view and paints that it was given in, kept once they are given the same a second time.
  struct Layer {
    const Movable* across;
    std::vector<Drawn> pieces;
    DrawList drawn;
    // While the ropes are seen as they were: the count of changes to how they are seen, when the pieces were last given
    // to the draw list, and when what they gave was kept.
    std::optional<uint64_t> givenWhile;
    std::optional<uint64_t> drawnWhile;
  };

  // Whether any rope's picture was made anew.
  bool UpdatePictures();
  // How near the rope lies to its picture: as drawn, within kStill of it, or further or otherwise changed.
  enum class Fit { Exact, Close, Loose };
  Fit FitOf(const RopePicture& picture, const RopeV2& rope) const;
  void Picture(const RopeV2& rope, RopePicture& picture);
  void LayerPieces();
  void DarkenCrossings(std::span<const uint32_t> order);
  static Vec2 ShadowCast(const RopeLayering::Piece& above, const RopeLayering::Piece& beneath);
  void Smooth(RopeShape particles);
  void RoundTightBends();
  void CutIntoPieces(std::vector<Piece>& pieces);
  void SetWidths(std::vector<Piece>& pieces, size_t first);
  void Unfold(std::vector<Piece>& pieces, size_t first);
  void SetShadowDepths(std::vector<Piece>& pieces, size_t first);
  static Vec2 Corner(const Rib& rib, float side, Vec2 shiftPerDepth);
  static bool KeepsItsWayRound(const Piece& piece, Vec2 shiftPerDepth);
  void FileMiddles();
  glm::ivec2 SquareAt(Vec2 point) const;
  size_t SquareOf(Vec2 point) const;
  void FindPiecesAcross(const EndState& end);
  bool IsAcrossAsBefore(const EndState& end);
  static bool IsSunk(const EndState& end);
  static Rect Covered(const EndState& end);
  static Rect NearTo(const Rect& covered);
  void FindTaken(const RopeV2* own, const Rect& covered, std::vector<bool>& taken);
  void LiftWhatLiesOver();
  void FillLayers();
  static std::array<MeshVertex, 4> Corners(const Piece& piece, Vec2 shiftPerDepth);
  void DrawPicture(uint32_t picture);
  void AddQuads(DrawList& list, const Paint& paint, std::vector<DrawList::Mark>& marks);
  void DrawLayer(DrawList& list, Layer& layer);
  void AddLayer(DrawList& list, const Layer& layer) const;

  Handle<RopeCenter> _ropes;
  std::vector<Vec3> _curve;
  // Per point of the curve, whether its bend may still be too tight; bytes rather than bits, read at every point of a
  // pass.
  std::vector<uint8_t> _unsure;
  std::vector<RopePicture> _pictures;
  std::vector<RopePicture> _lastPictures;
  std::vector<EndState> _ends;
  std::vector<EndState> _lastEnds;
  // Of all ropes, in the order of drawing once layered.
  std::vector<Piece> _pieces;
  // Per piece, the middle of its centre line. The pieces by the square of the grid that their middle lies in, square
  // by square, and where each square's pieces begin. Of the pieces near an end, those of its own rope over its figure,
  // and those drawn over the figure whose neighbours are still to be looked at.
  // They are filed only once an end needs them.
  std::vector<Vec2> _middles;
  bool _isFiled = false;
  Vec2 _gridCorner{};
  glm::ivec2 _gridSize{};
  std::vector<uint32_t> _squareStart;
  std::vector<uint32_t> _bySquare;
  std::vector<uint32_t> _filled;
  std::vector<size_t> _near;
  std::vector<size_t> _ownCovered;
  std::vector<size_t> _reached;
  // A piece as an end found it near: by its picture's making, and where it is.
  struct Mark {
    uint64_t made;
    Drawn at;

    bool operator==(const Mark&) const = default;
  };
  // Of each end, the pieces near it in the order of drawing, and which of them it found across it. The same pieces in
  // the same order lie across it as before.
  struct Across {
    EndState end;
    std::vector<Mark> near;
    std::vector<bool> taken;
  };
  void Take(const Across& found, std::span<const size_t> near);
  // What the end found across it the last time, if anything.
  std::vector<Across>::iterator LastAcross(const Movable& end);
  std::vector<Across> _across;
  size_t _acrossCount = 0;
  std::vector<Across> _lastAcross;
  uint64_t _picturesMade = 0;
  RopeLayering _layering;
  // Of all ropes, strand by strand: where each piece is, and the piece as the layering takes it; and where each
  // picture's pieces begin among them.
  std::vector<Drawn> _gathered;
  std::vector<RopeLayering::Piece> _layered;
  std::vector<uint32_t> _firstGathered;
  // Whether every piece is taken as new, as when the ropes or their strands are numbered otherwise; and otherwise,
  // where the pieces of the pictures made anew lay and now lie, as the boxes round their middles.
  bool _isEveryPieceNew = false;
  std::vector<Rect> _remadeAreas;
  // Per piece, where it comes in the order of drawing, and how dark the shadows over it fall at its ends.
  std::vector<uint32_t> _drawnAt;
  std::vector<Vec2> _darkening;
  // Per edge of the layering, how dark the shadow of the piece over falls on the ribs of the piece beneath, once worked
  // out: kept with the edge.
  std::vector<Vec2> _shadowsCast;
  std::vector<Vec2> _lastShadowsCast;
  std::vector<Layer> _layers;
  // Quads on their way to a picture's draw list: their corners, how many come before each place of the picture and
  // after the last, and the indices of as many quads' triangles as any picture has had.
  std::vector<MeshVertex> _corners;
  std::vector<uint32_t> _quadsBefore;
  std::vector<uint32_t> _quadIndices;
  // Per picture, what it is given to the draw list in this frame, and how many times that has changed.
  std::vector<Seen> _seen;
  std::vector<Seen> _nextSeen;
  uint64_t _seenChanges = 0;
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
