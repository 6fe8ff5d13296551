#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/scene/view_list.h"
#include "gameplay/board/crossing_shadows.h"
#include "gameplay/board/figures_crossed.h"
#include "gameplay/board/hook_tips.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_layering.h"
#include "gameplay/board/rope_picture.h"

namespace belay::gameplay {

class Movable;

// Draws all ropes as one heap of short pieces, layered crossing by crossing, so that each shows who is on top there;
// the pieces that lie across a sunk end's figure are drawn after it, by that end's own RopesAcross. Each stage is kept
// until what it is made from changes: a rope's picture while the rope holds still, the layering while no picture is
// made anew, the figures crossed while the ends stay as they were too, and what the frame is given while all that and
// the view stay as they were.
class RopeRenderer : public Graphic {
 public:
  // A moving board may show a rope as it was while it has moved no further than that many of the board's pixels: by
  // default half a pixel, never to be seen.
  explicit RopeRenderer(RopeCenter& ropes, float pixelsOff = 0.5f) : _ropes(ropes), _pixelsOff(pixelsOff) {}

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
  // As drawn: per rope strand, in the ropes' order, its stretches along it from its far end.
  std::vector<std::vector<Stretch>> Stretches() const;

 private:
  // A piece by its picture, among the pictures in the ropes' order, and its place among that picture's pieces.
  struct PieceOf {
    uint32_t picture;
    uint32_t place;

    bool operator==(const PieceOf&) const = default;
  };
  // The pieces drawn over one end's figure, or over none, in the order of drawing; and what they gave the draw list,
  // kept once they are given the same a second time.
  struct Layer {
    const Movable* across;
    // Of an end's layer, where its figure covers the board: the pieces' shadows fall on the figure only there.
    Rect covered;
    std::vector<PieceOf> pieces;
    DrawList kept;
    // While the ropes are seen as they were: the count of changes to how they are seen, when the pieces were last given
    // to the draw list, and when what they gave was kept.
    std::optional<uint64_t> givenWhile;
    std::optional<uint64_t> keptWhile;
  };
  // How near the rope lies to its picture: as drawn, within the tolerance of it, or further or otherwise changed.
  enum class Fit { Exact, Close, Loose };

  // Of those ropes, the board's in their order: whether any picture was made anew, or the pictures come in another
  // order.
  bool UpdatePictures(std::span<RopeV2* const> ropes, float still);
  Fit FitOf(const RopePicture& picture, const RopeV2& rope, float still) const;
  void LayerPieces();
  void FindFiguresCrossed();
  void DrawLayer(DrawList& list, Layer& layer);
  void AddLayer(DrawList& list, const Layer& layer) const;
  // The shadows of those pieces, and their darkened copies, within that box of pixels or all.
  void AddShadows(DrawList& list, const std::vector<PieceOf>& pieces, const Rect* within = nullptr) const;
  void AddBodies(DrawList& list, const std::vector<PieceOf>& pieces) const;

  Handle<RopeCenter> _ropes;
  float _pixelsOff;

  // What the frame is drawn from, kept from frame to frame.
  // The ropes' pictures, in the order of the board's ropes, and how many pictures have been made.
  std::vector<RopePicture> _pictures;
  uint64_t _makings = 0;
  // All pieces as the layering took them, strand by strand, and which piece each is; the order of drawing, and where
  // each piece comes in it.
  std::vector<RopeLayering::Piece> _layered;
  std::vector<PieceOf> _gathered;
  std::vector<PieceOf> _inOrder;
  std::vector<uint32_t> _placeInOrder;
  RopeLayering _layering;
  CrossingShadows _shadows;
  HookTips _tips;
  // The ends as the figures crossed were found for, the pieces in the order of drawing as they were found among, and
  // the layers of drawing that come of them.
  std::vector<FiguresCrossed::End> _ends;
  std::vector<FiguresCrossed::Piece> _piecesToCross;
  FiguresCrossed _figures;
  std::vector<Layer> _layers;
  // Per picture, what it is given to the draw list in, and how many times that has changed; the view, and the frame
  // that the layers were drawn for.
  std::vector<Seen> _seen;
  uint64_t _seenChanges = 0;
  NodeView _view{};
  int64_t _frameDrawn = -1;

  // Made afresh on each frame, and kept only so as not to be allocated again.
  std::vector<FiguresCrossed::End> _freshEnds;
  std::vector<Seen> _freshSeen;
  RopeCurve _curve;
  RopeQuads _quads;
};

// Draws, over the figure of its end, the ropes that lie across that end.
class RopesAcross : public Graphic {
 public:
  explicit RopesAcross(Movable& end);

  void Draw(DrawList& list, const NodeView& view) override;

 private:
  Handle<Movable> _end;
  // That of the ropes' centre, looked up again only once the centre is another.
  Handle<RopeRenderer> _renderer;
};

}  // namespace belay::gameplay
