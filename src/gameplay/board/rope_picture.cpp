#include "gameplay/board/rope_picture.h"

#include <numeric>

#include "engine/render/sprite.h"

namespace belay::gameplay {
namespace {

using namespace rope_picture;

// Per unit of height above the wall.
constexpr float kGrowth = 0.04f;
constexpr Color kShadow = Color::Hex(0x22305c, 0.2f);
// The shadow that a rope casts on a rope beneath it, drawn over the piece beneath as a darkened copy of it.
constexpr Color kCrossingShadow = Color::Hex(0x22305c, 0.7f);
// Of the bend's radius, the most that the inside of a bend may reach: short of its centre, so that the pieces there
// neither meet nor cross.
constexpr float kInnerShare = 0.8f;
// Of a piece's length along its centre, the least that each of its edges runs forwards.
constexpr float kShortestEdge = 0.2f;
constexpr int kMaxUnfoldingPasses = 4;
constexpr int kMaxShadowPasses = 64;
constexpr float kShortestPiece = 0.05f;

// A piece, or its shadow, as two triangles.
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 1, 3, 2};

Vec2 Normal(Vec3 from, Vec3 to) {
  const Vec2 along = to - from;
  return Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-6f);
}

Vec2 Corner(const Rib& rib, float side, Vec2 shiftPerDepth) {
  return Vec2(rib.center) + rib.across * side * (side < 0 ? rib.reach.x : rib.reach.y) -
         shiftPerDepth * rib.shadowDepth;
}

// The corners of a piece as they go to the draw list.
std::array<MeshVertex, 4> Corners(const RopePiece& piece) {
  // A narrowed side leaves out the edge of the picture rather than squeezing it.
  const auto corner = [&](const Rib& rib, float turns, float side) {
    const float reach = side < 0 ? rib.reach.x : rib.reach.y;
    return MeshVertex{Corner(rib, side, {0, 0}), {(1 + turns) / 3, (1 + side * reach / rib.halfWidth) / 2}};
  };
  return {corner(piece.from, piece.fromTurn, -1), corner(piece.from, piece.fromTurn, 1),
          corner(piece.to, piece.toTurn, -1), corner(piece.to, piece.toTurn, 1)};
}

// Its shadow's: the same corners of the picture, each shifted as far as the shadow falls from the depth at its end.
std::array<MeshVertex, 4> ShadowCorners(std::array<MeshVertex, 4> corners, const RopePiece& piece) {
  for (int corner = 0; corner < 4; ++corner) {
    corners[corner].position -= kShadowFall * (corner < 2 ? piece.from : piece.to).shadowDepth;
  }
  return corners;
}

// Of the picture's half height, how wide its outline is; and the row along the middle of the outline, where a quad
// drawn with that row alone is all outline.
constexpr float kOutlineWidth = 9.0f / 56;
constexpr float kOutlineRow = (1 + kOutlineShare - kOutlineWidth / 2) / 2;

// Along a raw end of the piece, where the rope beneath meets it, the outline that joins its own to that one's: on the
// piece, as wide as its outline.
std::array<MeshVertex, 4> EndOutline(const RopePiece& piece, int end, HookTips::Met met) {
  const Rib& rib = end == 0 ? piece.from : piece.to;
  const Rib& other = end == 0 ? piece.to : piece.from;
  const Vec2 inwards = glm::normalize(Vec2(other.center - rib.center)) * kOutlineWidth * rib.halfWidth;
  const auto corner = [&](float reach, Vec2 shift) {
    return MeshVertex{Vec2(rib.center) + rib.across * reach + shift, {0.5f, kOutlineRow}};
  };
  return {corner(met.x, {0, 0}), corner(met.y, {0, 0}), corner(met.x, inwards), corner(met.y, inwards)};
}

// Whether the piece's picture, shifted that far per unit of depth, keeps the way round of its middle.
bool KeepsItsWayRound(const RopePiece& piece, Vec2 shiftPerDepth) {
  const auto turn = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  const Vec2 corners[] = {Corner(piece.from, -1, shiftPerDepth), Corner(piece.from, 1, shiftPerDepth),
                          Corner(piece.to, -1, shiftPerDepth), Corner(piece.to, 1, shiftPerDepth)};
  const Vec2 middle[] = {Corner(piece.from, -1, {0, 0}), Corner(piece.from, 1, {0, 0}), Corner(piece.to, 0, {0, 0})};
  const float way = turn(middle[0], middle[1], middle[2]);
  return turn(corners[0], corners[1], corners[2]) * way > 0 && turn(corners[1], corners[3], corners[2]) * way > 0;
}

// Evens out the pieces pass after pass, until a pass changes none or that many have run; `evenOut(i)` tells whether it
// changed piece i, and with it, as they share their ribs, its neighbours. A piece is looked at again only once it or a
// neighbour has changed: a pass looks from the piece before the first changed in the last one to the last changed, and
// one changed brings in the next.
void EvenOut(size_t count, int passes, const auto& evenOut) {
  size_t from = 0;
  size_t to = count;
  for (int pass = 0; pass < passes && from < to; ++pass) {
    size_t nextFrom = count;
    size_t nextTo = 0;
    for (size_t i = from; i < to; ++i) {
      if (!evenOut(i)) continue;
      nextFrom = std::min(nextFrom, i > 0 ? i - 1 : 0);
      nextTo = i + 1;
      to = std::max(to, std::min(i + 2, count));
    }
    from = nextFrom;
    to = nextTo;
  }
}

// The shadow falls further from a higher rope. Where a short piece in a bend also climbs, its shadow would shift
// between its ends by more than the piece is long, and fold over itself, showing as dark specks. There the depths that
// its shadow is drawn at are drawn together until it does not.
void SetShadowDepths(std::span<RopePiece> pieces) {
  for (RopePiece& piece : pieces) {
    for (Rib* rib : {&piece.from, &piece.to}) rib->shadowDepth = rib->center.z;
  }
  EvenOut(pieces.size(), kMaxShadowPasses, [&](size_t i) {
    RopePiece& piece = pieces[i];
    if (KeepsItsWayRound(piece, kShadowFall)) return false;
    piece.from.shadowDepth = piece.to.shadowDepth = (piece.from.shadowDepth + piece.to.shadowDepth) / 2;
    if (i > 0) pieces[i - 1].to.shadowDepth = piece.from.shadowDepth;
    if (i + 1 < pieces.size()) pieces[i + 1].from.shadowDepth = piece.to.shadowDepth;
    return true;
  });
}

// A short piece in a tight bend may turn faster than the bend it was cut at, so that its inner edge runs backwards and
// the piece folds over itself: its halo and its shadow then show twice there, as dark specks. The halo on that side is
// narrowed until its edge runs forwards, and the neighbours keep sharing their ribs.
void Unfold(std::span<RopePiece> pieces) {
  EvenOut(pieces.size(), kMaxUnfoldingPasses, [&](size_t i) {
    RopePiece& piece = pieces[i];
    bool isNarrowed = false;
    const Vec2 along = Vec2(piece.to.center - piece.from.center);
    const float length = glm::dot(along, along);
    for (const float side : {-1.0f, 1.0f}) {
      float& from = side < 0 ? piece.from.reach.x : piece.from.reach.y;
      float& to = side < 0 ? piece.to.reach.x : piece.to.reach.y;
      const Vec2 edge = along + side * (piece.to.across * to - piece.from.across * from);
      // Forwards along the centre, and across both ribs the same way round.
      const auto crosses = [&](Vec2 across) { return edge.x * across.y - edge.y * across.x > 0; };
      if (glm::dot(edge, along) >= kShortestEdge * length && crosses(piece.from.across) && crosses(piece.to.across)) {
        continue;
      }
      // Only its halo: the outlined rope keeps its full width.
      const float outline = std::min({from, to, kOutlineShare * std::min(piece.from.halfWidth, piece.to.halfWidth)});
      const float turn = side * glm::dot(piece.to.across - piece.from.across, along);
      float widest = std::min(from, to);
      if (turn < 0) widest = std::min(widest, (1 - kShortestEdge) * length / -turn);
      // Already even and still folded, it narrows step by step.
      widest = std::max(outline, from == to && widest >= from ? 0.8f * widest : widest);
      if (from == widest && to == widest) continue;
      from = to = widest;
      isNarrowed = true;
    }
    if (i > 0) pieces[i - 1].to.reach = piece.from.reach;
    if (i + 1 < pieces.size()) pieces[i + 1].from.reach = piece.to.reach;
    return isNarrowed;
  });
}

// Where the rope still bends more tightly than its picture is wide, as next to a pinned end, the inside of the bend
// would fold over itself and show as a spike. There the inner edge keeps within the bend instead.
void SetWidths(std::span<RopePiece> pieces) {
  for (RopePiece& piece : pieces) {
    for (Rib* rib : {&piece.from, &piece.to}) {
      rib->halfWidth = kHalfWidthWithHalo * (1 + kGrowth * (RopeSolver::kRestingZ - rib->center.z));
      rib->reach = Vec2(rib->halfWidth);
      // The normal points left of the way along, so a left turn has its inside there.
      float& inner = rib->bend > 0 ? rib->reach.y : rib->reach.x;
      inner = std::min(inner, kInnerShare * std::abs(rib->bend));
    }
  }
  Unfold(pieces);
  SetShadowDepths(pieces);
}

// Cuts the curve into pieces of one strand: at each turn of the twist, and where it bends by more than a facet may
// show.
void CutIntoPieces(const std::vector<Vec3>& curve, int strand, std::vector<RopePiece>& pieces) {
  const size_t first = pieces.size();
  // The turn of the curve at one of its points, worked out only where it is cut.
  const auto bendAt = [&](size_t i) {
    return i == 0 || i + 1 == curve.size() ? INFINITY : BendRadius(curve[i - 1], curve[i], curve[i + 1]);
  };

  Rib start{curve.front(), {}, {}, INFINITY};
  float startTurn = 0;
  // Along the curve, at the point reached.
  float turn = 0;
  const auto cutAt = [&](Vec3 point, float at, float bend) {
    if (glm::distance(Vec2(start.center), Vec2(point)) > 1e-4f) {
      const Vec2 normal = Normal(start.center, point);
      start.across = normal;
      const Rib end{point, normal, {}, bend};
      pieces.push_back({.from = start,
                        .to = end,
                        .fromTurn = startTurn,
                        .toTurn = at,
                        .strand = strand,
                        .along = static_cast<int>(pieces.size() - first)});
      start = end;
    }
    startTurn = at < 1 ? at : 0;
  };
  for (size_t i = 1; i < curve.size(); ++i) {
    const Vec3& from = curve[i - 1];
    const Vec3& to = curve[i];
    const float step = glm::distance(Vec2(from), Vec2(to));
    if (step < 1e-6f) continue;
    float done = 0;
    while (turn + (step - done) / kTurnLength >= 1) {
      done += (1 - turn) * kTurnLength;
      const float before = bendAt(i - 1);
      const float after = bendAt(i);
      cutAt(Lerp(from, to, done / step), 1, std::abs(before) < std::abs(after) ? before : after);
      turn = 0;
    }
    turn += (step - done) / kTurnLength;
    if (i + 1 == curve.size()) {
      if (turn - startTurn > 0.02f) cutAt(to, turn, INFINITY);
      continue;
    }
    // Not just before the next turn begins, which cuts the rope anyway.
    const Vec2 in = Vec2(to - start.center);
    const Vec2 out = Vec2(curve[i + 1] - to);
    if ((1 - turn) * kTurnLength > kShortestPiece && glm::length(in) > kShortestPiece && Bends(in, out)) {
      cutAt(to, turn, bendAt(i));
    }
  }

  // Neighbours share their rib, so that no gap opens in a bend.
  for (size_t i = first + 1; i < pieces.size(); ++i) {
    const Vec2 sum = pieces[i - 1].to.across + pieces[i].from.across;
    if (glm::length(sum) > 0.1f) pieces[i - 1].to.across = pieces[i].from.across = glm::normalize(sum);
  }
  SetWidths(std::span(pieces).subspan(first));
}

}  // namespace

void RopePicture::Make(const RopeV2& from, std::optional<int> tornAfter, uint64_t makingCount, RopeCurve& curve) {
  const RopeShape shape = from.Shape();
  rope = &from;
  simRope = from.SimRope();
  particles.assign(shape.begin(), shape.end());
  torn = tornAfter;
  making = makingCount;
  pieces.clear();
  strands = 0;
  seen.reset();
  const size_t split = torn.value_or(static_cast<int>(shape.size()) - 1) + 1;
  for (RopeShape part : {shape.first(split), shape.subspan(split)}) {
    if (part.size() < 2) continue;
    CutIntoPieces(curve.Smooth(part), strands, pieces);
    ++strands;
  }
  layered.clear();
  middles = {Vec2(INFINITY), Vec2(-INFINITY)};
  float at = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const RopePiece& piece = pieces[i];
    const Vec2 middle = piece.Middle();
    middles = {glm::min(middles.min, middle), glm::max(middles.max, middle)};
    if (i == 0 || piece.strand != pieces[i - 1].strand) at = 0;
    const float length = glm::distance(Vec2(piece.from.center), Vec2(piece.to.center));
    const float reach = std::max({piece.from.reach.x, piece.from.reach.y, piece.to.reach.x, piece.to.reach.y});
    layered.push_back({piece.from.center, piece.to.center, reach, piece.strand, at + length / 2});
    at += length;
  }
}

void RopeQuads::Give(RopePicture& picture, const Seen& seen, const NodeView& view) {
  const bool isSeenAgain = picture.seen == seen;
  const size_t count = picture.pieces.size();
  if (!isSeenAgain) {
    const Paint shadow{.sprite = LoadSprite("board/rope_shadow"), .color = kShadow};
    picture.quads.Clear();
    picture.quads.SetView(view);
    picture.marks.clear();
    _quadsBefore.resize(count + 1);
    std::iota(_quadsBefore.begin(), _quadsBefore.end(), 0);
    _corners.clear();
    _shadowCorners.clear();
    for (const RopePiece& piece : picture.pieces) {
      const std::array<MeshVertex, 4> corners = Corners(piece);
      const std::array<MeshVertex, 4> shadowCorners = ShadowCorners(corners, piece);
      _corners.insert(_corners.end(), corners.begin(), corners.end());
      _shadowCorners.insert(_shadowCorners.end(), shadowCorners.begin(), shadowCorners.end());
    }
    Add(picture.quads, _shadowCorners, shadow, picture.marks);
    Add(picture.quads, _corners, seen.paint, picture.marks);
    picture.marks.push_back(picture.quads.End());
    picture.seen = seen;
  }
  if (!isSeenAgain || picture.darkeningShown != picture.darkening) {
    const Paint darkened{.sprite = seen.paint.sprite, .color = kCrossingShadow};
    GiveEach(picture, view, darkened, picture.darkened, picture.darkenedMarks, [&](size_t place) {
      const Vec2 darkening = picture.darkening[place];
      if (darkening == Vec2(0)) return;
      std::array<MeshVertex, 4> corners = Corners(picture.pieces[place]);
      for (int corner = 0; corner < 4; ++corner) corners[corner].color = kWhite.WithAlpha(darkening[corner / 2]);
      _corners.insert(_corners.end(), corners.begin(), corners.end());
    });
    picture.darkeningShown = picture.darkening;
  }
  if (!isSeenAgain || picture.tipsShown != picture.tips) {
    GiveEach(picture, view, seen.paint, picture.tipOutlines, picture.tipOutlineMarks, [&](size_t place) {
      for (const int end : {0, 1}) {
        const HookTips::Met met = picture.tips[place][end];
        if (met == HookTips::Met(0)) continue;
        const std::array<MeshVertex, 4> corners = EndOutline(picture.pieces[place], end, met);
        _corners.insert(_corners.end(), corners.begin(), corners.end());
      }
    });
    picture.tipsShown = picture.tips;
  }
}

void RopeQuads::GiveEach(const RopePicture& picture, const NodeView& view, const Paint& paint, DrawList& list,
                         std::vector<DrawList::Mark>& marks, const auto& quadsOf) {
  _corners.clear();
  _quadsBefore.assign(1, 0);
  for (size_t place = 0; place < picture.pieces.size(); ++place) {
    quadsOf(place);
    _quadsBefore.push_back(static_cast<uint32_t>(_corners.size() / 4));
  }
  list.Clear();
  list.SetView(view);
  marks.clear();
  Add(list, _corners, paint, marks);
  marks.push_back(list.End());
}

// Gives the list the quads of those corners, four to a quad, with a mark before the quads of each piece. A list that
// sees them all whole keeps them as they come, so they go as one mesh; otherwise one by one, as the clip cuts each.
void RopeQuads::Add(DrawList& list, std::span<const MeshVertex> corners, const Paint& paint,
                    std::vector<DrawList::Mark>& marks) {
  const size_t quads = corners.size() / 4;
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const MeshVertex& corner : corners)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  if (quads > 0 && list.SeesWhole(bounds)) {
    while (_quadIndices.size() < 6 * quads) {
      const auto first = static_cast<uint32_t>(_quadIndices.size() / 6 * 4);
      for (const uint32_t index : kQuadIndices) _quadIndices.push_back(first + index);
    }
    const DrawList::Mark start = list.End();
    list.AddMesh(corners, std::span(_quadIndices).first(6 * quads), paint);
    for (size_t place = 0; place + 1 < _quadsBefore.size(); ++place) {
      marks.push_back({start.vertices + 4 * _quadsBefore[place], start.indices + 6 * _quadsBefore[place]});
    }
    return;
  }
  for (size_t place = 0; place + 1 < _quadsBefore.size(); ++place) {
    marks.push_back(list.End());
    for (uint32_t quad = _quadsBefore[place]; quad < _quadsBefore[place + 1]; ++quad) {
      list.AddMesh(corners.subspan(4 * quad, 4), kQuadIndices, paint);
    }
  }
}

}  // namespace belay::gameplay
