#pragma once

#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "gameplay/board/hook_tips.h"
#include "gameplay/board/rope_curve.h"
#include "gameplay/board/rope_layering.h"
#include "gameplay/board/rope_v2.h"

namespace belay::gameplay {

// A rope's picture: its curve cut into short pieces, none longer than a turn of the twist, each with the widths its
// picture spans at its ends and the depths its shadow falls from; and the quads that they and their shadows are drawn
// with, given to a draw list of its own.
namespace rope_picture {

// The picture holds three turns of the twist, of which the middle one is used, and a soft halo beside the rope.
constexpr float kTurnLength = 0.5f;
constexpr float kHalfWidthWithHalo = 0.88f;
// Of the picture's height, the outlined rope; the rest is halo.
constexpr float kOutlineShare = 72.0f / 112;
constexpr float kHalfWidth = kHalfWidthWithHalo * kOutlineShare;
// How far aside a shadow falls, per unit of height above the wall.
constexpr Vec2 kShadowFall{0.16f, -0.42f};

}  // namespace rope_picture

// A cut across the rope: a unit normal, how far the rope reaches on either side of the centre along it, the half width
// that its picture spans, and the radius of the bend there, positive to the left.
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
struct RopePiece {
  Rib from;
  Rib to;
  float fromTurn;
  float toTurn;
  // Which of its rope's strands, numbered from 0 within the rope, and how many pieces come before it along the strand.
  int strand = 0;
  int along = 0;

  Vec2 Middle() const { return Vec2(from.center + to.center) / 2.0f; }
};

// What a picture is given to a draw list in.
struct Seen {
  Affine toScreen;
  Rect clip;
  float alpha = 1;
  Paint paint;

  bool operator==(const Seen&) const = default;
};

// What one rope is drawn with, kept while nothing that it is drawn from changes.
struct RopePicture {
  const RopeV2* rope = nullptr;
  RopeId simRope{};
  std::vector<Vec3> particles;
  std::optional<int> torn;
  // Which making of a picture, counted over all made.
  uint64_t making = 0;
  // Along each of its strands in turn.
  std::vector<RopePiece> pieces;
  int strands = 0;
  // The same as the layering takes them, each with how far along its strand its middle lies.
  std::vector<RopeLayering::Piece> layered;
  // The box round its pieces' middles.
  Rect middles{Vec2(INFINITY), Vec2(-INFINITY)};

  // Its quads as given to the draw list, first its pieces' shadows and then its pieces, in their order: the mark
  // before each piece's shadow, then before each piece, and the mark after the last; and what they were given in.
  DrawList quads;
  std::vector<DrawList::Mark> marks;
  std::optional<Seen> seen;
  // Of each piece, how dark the shadows of the ropes over it fall at its ends, from 0 to 1; and the pieces darkened
  // so, as given to the draw list, with a mark before each and after the last, and the darkening that they show.
  std::vector<Vec2> darkening;
  DrawList darkened;
  std::vector<DrawList::Mark> darkenedMarks;
  std::vector<Vec2> darkeningShown;
  // Of each piece, at its start and its end, where a rope beneath meets it at a hook's tip; the outlines drawn along
  // those ends, as given to the draw list, with a mark before those of each piece and after the last; and the tips
  // that they show.
  std::vector<HookTips::Ends> tips;
  DrawList tipOutlines;
  std::vector<DrawList::Mark> tipOutlineMarks;
  std::vector<HookTips::Ends> tipsShown;

  // Makes it anew from the rope as it lies, torn after that particle if at all.
  void Make(const RopeV2& from, std::optional<int> tornAfter, uint64_t makingCount, RopeCurve& curve);
};

// Gives pictures' quads to their draw lists, through buffers kept from one picture to the next.
class RopeQuads {
 public:
  // Again only when the picture is seen otherwise; its pieces darkened only when they are also darkened otherwise, and
  // the outlines at its hook tips only when those tips also change.
  void Give(RopePicture& picture, const Seen& seen, const NodeView& view);

 private:
  void Add(DrawList& list, std::span<const MeshVertex> corners, const Paint& paint, std::vector<DrawList::Mark>& marks);
  // Gives the list anew, seen so, the quads that `quadsOf(place)` gathers for each piece of the picture, with a mark
  // before those of each and after the last.
  void GiveEach(const RopePicture& picture, const NodeView& view, const Paint& paint, DrawList& list,
                std::vector<DrawList::Mark>& marks, const auto& quadsOf);

  // Their corners, four to a quad, and those of the pieces' shadows; how many quads come before each piece and after
  // the last; and the indices of as many quads' triangles as any picture has had.
  std::vector<MeshVertex> _corners;
  std::vector<MeshVertex> _shadowCorners;
  std::vector<uint32_t> _quadsBefore;
  std::vector<uint32_t> _quadIndices;
};

}  // namespace belay::gameplay
