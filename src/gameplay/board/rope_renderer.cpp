#include "gameplay/board/rope_renderer.h"

#include <numeric>
#include <optional>

#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "gameplay/board/movable.h"

namespace belay::gameplay {
namespace {

// The picture holds three turns of the twist, of which the middle one is used, and a soft halo beside the rope.
constexpr float kTurnLength = 0.5f;
constexpr float kHalfWidthWithHalo = 0.88f;
// Of the picture's height, the outlined rope; the rest is halo.
constexpr float kOutlineShare = 72.0f / 112;
constexpr float kHalfWidth = kHalfWidthWithHalo * kOutlineShare;
// Per unit of height above the wall.
constexpr float kGrowth = 0.04f;
constexpr Vec2 kShadowFall{0.16f, -0.42f};
constexpr Color kShadow = Color::Hex(0x22305c, 0.2f);
// The shadow that a rope casts on a rope beneath it: as dark as this up to that far beyond its outline, then fading out
// over as far again.
constexpr Color kCrossingShadow = Color::Hex(0x22305c, 0.7f);
constexpr float kShadeFade = 0.4f;
constexpr int kSmoothingPasses = 2;
// The tightest bend drawn. Ropes hooked on one another bend tighter between particles, which would show as corners.
constexpr float kMinBendRadius = 0.9f;
// Of the bend's radius, the most that the inside of a bend may reach: short of its centre, so that the pieces there
// neither meet nor cross.
constexpr float kInnerShare = 0.8f;
constexpr int kMaxRoundingPasses = 64;
// Of a piece's length along its centre, the least that each of its edges runs forwards.
constexpr float kShortestEdge = 0.2f;
constexpr int kMaxUnfoldingPasses = 4;
constexpr int kMaxShadowPasses = 64;
// A piece ends where the curve turns by more than this, so that a bend shows no facets.
const float kFacetCosine = std::cos(3.0f * std::numbers::pi_v<float> / 180);
constexpr float kShortestPiece = 0.05f;
// Closer than this as seen from above, two ropes can only lie one over the other.
constexpr float kCrossing = 2 * RopeSolver::kRadius * 0.9f;
// The side of a square of the grid that finds the pieces near a figure: a third or so of the box round it.
constexpr float kNearSquare = 2.0f;

// A moving board may show a rope as it was while it moves no further than this, well under a pixel. A settled board
// shows every rope drawn from its particles exactly as they lie.
constexpr float kStill = 0.02f;

// Of an edge whose shadow has not been worked out: a shadow is worked out only where it may darken the piece beneath,
// and that of an edge kept is worked out once it may.
constexpr Vec2 kNotCast{-1};

// A piece, or its shadow, as two triangles.
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 1, 3, 2};

Vec2 Normal(Vec3 from, Vec3 to) {
  const Vec2 along = to - from;
  return Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-6f);
}

// Of the circle through the three points as seen from above, negative where the way turns right; infinite on a
// straight line.
float BendRadius(Vec3 before, Vec3 at, Vec3 after) {
  const Vec2 in = Vec2(at - before);
  const Vec2 out = Vec2(after - at);
  const float twiceArea = in.x * out.y - in.y * out.x;
  const float sides = glm::length(in) * glm::length(out) * glm::length(in + out);
  return std::abs(twiceArea) > 1e-9f ? sides / (2 * twiceArea) : INFINITY;
}

// Of two lengths known by their squares, whether the first is the longer, where the squares tell it far beyond what
// rounding could change; nothing where they lie too near for that, and the roots must tell.
std::optional<bool> IsLongerBySquares(float squared, float otherSquared) {
  if (squared > 1.001f * otherSquared) return true;
  if (squared < 0.999f * otherSquared) return false;
  return std::nullopt;
}

// Whether the bend through the three points is at least that wide, as BendRadius measures it.
bool IsAtLeast(float radius, Vec3 before, Vec3 at, Vec3 after) {
  const Vec2 in = Vec2(at - before);
  const Vec2 out = Vec2(after - at);
  const float twiceArea = in.x * out.y - in.y * out.x;
  if (std::abs(twiceArea) <= 1e-9f) return true;
  const Vec2 across = in + out;
  const float least = 2 * radius * twiceArea;
  const std::optional<bool> isWider =
      IsLongerBySquares(glm::dot(in, in) * glm::dot(out, out) * glm::dot(across, across), least * least);
  return isWider ? *isWider : std::abs(BendRadius(before, at, after)) >= radius;
}

// Whether the way turns between the two steps by more than a facet may show.
bool Bends(Vec2 in, Vec2 out) {
  const float along = glm::dot(in, out);
  if (along < 0) return true;
  const std::optional<bool> isStraighter =
      IsLongerBySquares(along * along, kFacetCosine * kFacetCosine * glm::dot(in, in) * glm::dot(out, out));
  return isStraighter ? !*isStraighter : along < kFacetCosine * glm::length(in) * glm::length(out);
}

Vec2 MiddleOf(const auto& piece) { return Vec2(piece.from.center + piece.to.center) / 2.0f; }

float DistanceToSegment(Vec2 point, Vec3 from, Vec3 to) {
  return glm::distance(point, Lerp(Vec2(from), Vec2(to), NearestFraction(from, to, point)));
}

}  // namespace

void RopeRenderer::Draw(DrawList& list, const NodeView& view) {
  const bool isRedrawn = UpdatePictures();
  if (isRedrawn) LayerPieces();

  _ends.clear();
  for (const RopeV2* rope : _ropes->Ropes()) {
    for (RopeEnd which : {RopeEnd::First, RopeEnd::Last}) {
      const Movable& end = rope->End(which);
      _ends.push_back({&end, end.Position(), end.isInputAllowed, end.climber->GetNode().IsActive()});
    }
  }
  if (isRedrawn || _ends != _lastEnds) {
    for (Piece& piece : _pieces) piece.across = nullptr;
    _isFiled = false;
    _acrossCount = 0;
    for (const EndState& end : _ends) {
      if (!IsAcrossAsBefore(end)) FindPiecesAcross(end);
    }
    LiftWhatLiesOver();
    _across.resize(_acrossCount);
    _lastAcross.swap(_across);
    FillLayers();
    _lastEnds.swap(_ends);
  }

  _nextSeen.clear();
  for (const RopeV2* rope : _ropes->Ropes()) {
    _nextSeen.push_back(
        {view.toScreen, view.clip, view.alpha, Paint{.sprite = rope->Texture(), .color = rope->TensionTint()}});
  }
  const bool isSeenOtherwise = _nextSeen != _seen;
  if (isSeenOtherwise) {
    _seen.swap(_nextSeen);
    ++_seenChanges;
  }
  _view = view;
  if (isRedrawn || isSeenOtherwise) {
    for (uint32_t i = 0; i < _lastPictures.size(); ++i) DrawPicture(i);
  }
  _drawnFrame = Time::FrameCount();
  if (!_layers.empty()) DrawLayer(list, _layers.front());
}

void RopeRenderer::DrawAcross(const Movable& end, DrawList& list) {
  if (_drawnFrame != Time::FrameCount()) return;
  const auto layer = std::ranges::find(_layers, &end, &Layer::across);
  if (layer == _layers.end()) return;
  list.SetView(_view);
  DrawLayer(list, *layer);
}

// Makes anew the picture of each rope that has moved, and gathers all pieces, strand by strand, in the ropes' order:
// where each is, and as the layering takes it.
bool RopeRenderer::UpdatePictures() {
  const std::vector<RopeV2*> ropes = _ropes->Ropes();
  const bool isSettled = _ropes->solver.IsAsleep();
  _isEveryPieceNew = ropes.size() != _lastPictures.size();
  _remadeAreas.clear();
  _pictures.clear();
  _pictures.resize(ropes.size());
  for (size_t i = 0; i < ropes.size(); ++i) {
    const RopeV2& rope = *ropes[i];
    const auto kept = std::ranges::find_if(_lastPictures, [&](const RopePicture& picture) {
      return picture.rope == &rope && picture.simRope == rope.SimRope();
    });
    if (kept != _lastPictures.end()) std::swap(_pictures[i], *kept);
    if (kept != _lastPictures.end() && kept - _lastPictures.begin() != static_cast<std::ptrdiff_t>(i)) {
      _isEveryPieceNew = true;
    }
    RopePicture& picture = _pictures[i];
    const Fit fit = FitOf(picture, rope);
    if (fit == Fit::Loose || (fit == Fit::Close && isSettled)) {
      const int strands = picture.strands;
      _remadeAreas.push_back(picture.middles);
      Picture(rope, picture);
      _remadeAreas.push_back(picture.middles);
      _isEveryPieceNew = _isEveryPieceNew || picture.strands != strands;
    }
  }
  _lastPictures.swap(_pictures);
  if (!_isEveryPieceNew && _remadeAreas.empty()) return false;

  _gathered.clear();
  _layered.clear();
  _firstGathered.clear();
  int strand = 0;
  for (uint32_t i = 0; i < _lastPictures.size(); ++i) {
    _firstGathered.push_back(static_cast<uint32_t>(_gathered.size()));
    for (uint32_t place = 0; place < _lastPictures[i].pieces.size(); ++place) _gathered.push_back({i, place});
    for (RopeLayering::Piece piece : _lastPictures[i].layered) {
      piece.strand += strand;
      _layered.push_back(piece);
    }
    strand += _lastPictures[i].strands;
  }
  return true;
}

RopeRenderer::Fit RopeRenderer::FitOf(const RopePicture& picture, const RopeV2& rope) const {
  const RopeShape shape = rope.Shape();
  if (picture.rope != &rope || picture.simRope != rope.SimRope() || picture.particles.size() != shape.size() ||
      picture.torn != _ropes->solver.TornElement(rope.SimRope())) {
    return Fit::Loose;
  }
  bool isExact = true;
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vec3 moved = shape[i] - picture.particles[i];
    if (glm::dot(moved, moved) >= kStill * kStill) return Fit::Loose;
    isExact = isExact && shape[i] == picture.particles[i];
  }
  return isExact ? Fit::Exact : Fit::Close;
}

void RopeRenderer::Picture(const RopeV2& rope, RopePicture& picture) {
  const RopeShape shape = rope.Shape();
  picture.rope = &rope;
  picture.simRope = rope.SimRope();
  picture.particles.assign(shape.begin(), shape.end());
  picture.torn = _ropes->solver.TornElement(rope.SimRope());
  picture.made = ++_picturesMade;
  picture.pieces.clear();
  picture.strands = 0;
  picture.seen.reset();
  const size_t split = picture.torn.value_or(static_cast<int>(shape.size()) - 1) + 1;
  for (RopeShape part : {shape.first(split), shape.subspan(split)}) {
    if (part.size() < 2) continue;
    Smooth(part);
    const size_t first = picture.pieces.size();
    CutIntoPieces(picture.pieces);
    for (size_t i = first; i < picture.pieces.size(); ++i) {
      picture.pieces[i].rope = &rope;
      picture.pieces[i].strand = picture.strands;
      picture.pieces[i].place = static_cast<uint32_t>(i);
    }
    ++picture.strands;
  }
  picture.layered.clear();
  picture.middles = {Vec2(INFINITY), Vec2(-INFINITY)};
  float at = 0;
  for (size_t i = 0; i < picture.pieces.size(); ++i) {
    const Piece& piece = picture.pieces[i];
    const Vec2 middle = MiddleOf(piece);
    picture.middles = {glm::min(picture.middles.min, middle), glm::max(picture.middles.max, middle)};
    if (i == 0 || piece.strand != picture.pieces[i - 1].strand) at = 0;
    const float length = glm::distance(Vec2(piece.from.center), Vec2(piece.to.center));
    const float reach = std::max({piece.from.reach.x, piece.from.reach.y, piece.to.reach.x, piece.to.reach.y});
    picture.layered.push_back({piece.from.center, piece.to.center, reach, piece.strand, at + length / 2});
    at += length;
  }
}

std::vector<std::vector<RopeRenderer::Stretch>> RopeRenderer::Stretches() const {
  std::vector<const Piece*> inOrder;
  for (const Piece& piece : _pieces) inOrder.push_back(&piece);
  std::ranges::sort(inOrder, {}, [](const Piece* piece) { return std::pair(piece->strand, piece->along); });
  std::vector<std::vector<Stretch>> strands;
  for (size_t i = 0; i < inOrder.size(); ++i) {
    if (i == 0 || inOrder[i]->strand != inOrder[i - 1]->strand) strands.emplace_back();
    strands.back().push_back({inOrder[i]->from.center, inOrder[i]->to.center, inOrder[i]->from.reach});
  }
  return strands;
}

// Into the order of drawing, from the pieces in their order along each strand.
void RopeRenderer::LayerPieces() {
  const std::vector<uint32_t>& order = _layering.Order(_layered);
  DarkenCrossings(order);
  _pieces.clear();
  for (uint32_t i : order) {
    const auto [picture, place] = _gathered[i];
    Piece& piece = _pieces.emplace_back(_lastPictures[picture].pieces[place]);
    piece.picture = picture;
    piece.made = _lastPictures[picture].made;
    piece.strand = _layered[i].strand;
  }
}

// Where a rope passes over another, its shadow falls on the one beneath: nearer to it than to the wall, so less far
// aside. It darkens the ribs of the pieces beneath, and so fades along them.
void RopeRenderer::DarkenCrossings(std::span<const uint32_t> order) {
  const auto& edges = _layering.Edges();
  const std::vector<uint32_t>& kept = _layering.KeptFrom();
  const size_t fresh = edges.size() - kept.size();
  _shadowsCast.resize(edges.size());
  std::fill_n(_shadowsCast.begin(), fresh, kNotCast);
  for (size_t i = 0; i < kept.size(); ++i) _shadowsCast[fresh + i] = _lastShadowsCast[kept[i]];
  _lastShadowsCast.swap(_shadowsCast);

  _drawnAt.resize(order.size());
  for (uint32_t at = 0; at < order.size(); ++at) _drawnAt[order[at]] = at;
  _darkening.assign(_layered.size(), Vec2(0));
  for (size_t i = 0; i < edges.size(); ++i) {
    const auto [under, over] = edges[i];
    // Where three ropes lie each over the next, one is drawn beneath what it lies over. A piece already darkened
    // wholly can be no darker.
    if (_drawnAt[over] < _drawnAt[under] || _darkening[under] == Vec2(1)) continue;
    Vec2& cast = _lastShadowsCast[i];
    if (cast == kNotCast) cast = ShadowCast(_layered[over], _layered[under]);
    _darkening[under] = glm::max(_darkening[under], cast);
  }
  // The pieces come picture by picture.
  auto first = _darkening.begin();
  for (RopePicture& picture : _lastPictures) {
    picture.darkening.assign(first, first + static_cast<std::ptrdiff_t>(picture.pieces.size()));
    first += static_cast<std::ptrdiff_t>(picture.pieces.size());
    for (size_t i = 1; i < picture.pieces.size(); ++i) {
      if (picture.pieces[i].strand != picture.pieces[i - 1].strand) continue;
      const float shared = std::max(picture.darkening[i - 1].y, picture.darkening[i].x);
      picture.darkening[i - 1].y = picture.darkening[i].x = shared;
    }
  }
}

// How dark the shadow of one piece falls at either end of the piece beneath, from their centre lines as layered.
Vec2 RopeRenderer::ShadowCast(const RopeLayering::Piece& above, const RopeLayering::Piece& beneath) {
  const float aboveDepth = (above.from.z + above.to.z) / 2;
  const auto at = [&](Vec3 center) {
    const Vec3 fall(kShadowFall * std::max(center.z - aboveDepth, 0.0f), 0);
    const float distance = DistanceToSegment(Vec2(center), above.from + fall, above.to + fall);
    return Clamp01((kHalfWidth + 2 * kShadeFade - distance) / kShadeFade);
  };
  return {at(beneath.from), at(beneath.to)};
}

// Rounds the chain's corners off by cutting them, widens the bends that are still too tight, and cuts the corners once
// more, for a curve whose every point turns by a few degrees at most. It runs from the far end, where the twist then
// stays put.
void RopeRenderer::Smooth(RopeShape particles) {
  _curve.assign(particles.rbegin(), particles.rend());
  const auto cutCorners = [this] {
    const size_t count = _curve.size();
    _curve.resize(2 * count, _curve.back());
    for (size_t i = count - 1; i > 0; --i) {
      const Vec3 from = _curve[i - 1];
      const Vec3 to = _curve[i];
      _curve[2 * i] = Lerp(from, to, 0.75f);
      _curve[2 * i - 1] = Lerp(from, to, 0.25f);
    }
  };
  for (int pass = 0; pass < kSmoothingPasses; ++pass) cutCorners();
  RoundTightBends();
  cutCorners();
}

// Where a rope is hooked, its particles turn sharply. Easing each point of a tight bend towards its neighbours widens
// the bend bit by bit, and leaves the rest of the curve as it was.
void RopeRenderer::RoundTightBends() {
  if (_curve.size() < 3) return;
  // A point found round is looked at again only once it or a neighbour has moved: those of a pass lie from a point
  // before the first moved in the last pass to one after the last, and a point moved brings in the next.
  const size_t end = _curve.size() - 1;
  _unsure.assign(_curve.size(), true);
  size_t from = 1;
  size_t to = end;
  for (int pass = 0; pass < kMaxRoundingPasses; ++pass) {
    size_t nextFrom = end;
    size_t nextTo = 0;
    for (size_t i = from; i < to; ++i) {
      if (!_unsure[i]) continue;
      if (IsAtLeast(kMinBendRadius, _curve[i - 1], _curve[i], _curve[i + 1])) {
        _unsure[i] = false;
        continue;
      }
      _curve[i] = Lerp(_curve[i], (_curve[i - 1] + _curve[i + 1]) / 2.0f, 0.5f);
      _unsure[i - 1] = _unsure[i] = _unsure[i + 1] = true;
      nextFrom = std::min(nextFrom, std::max<size_t>(i - 1, 1));
      nextTo = std::min(i + 2, end);
      to = std::max(to, nextTo);
    }
    if (nextTo == 0) return;
    from = nextFrom;
    to = nextTo;
  }
}

void RopeRenderer::CutIntoPieces(std::vector<Piece>& pieces) {
  const size_t first = pieces.size();
  // The turn of the curve at one of its points, worked out only where it is cut.
  const auto bendAt = [this](size_t i) {
    return i == 0 || i + 1 == _curve.size() ? INFINITY : BendRadius(_curve[i - 1], _curve[i], _curve[i + 1]);
  };

  Rib start{_curve.front(), {}, {}, INFINITY};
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
                        .along = static_cast<int>(pieces.size() - first)});
      start = end;
    }
    startTurn = at < 1 ? at : 0;
  };
  for (size_t i = 1; i < _curve.size(); ++i) {
    const Vec3 from = _curve[i - 1];
    const Vec3 to = _curve[i];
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
    if (i + 1 == _curve.size()) {
      if (turn - startTurn > 0.02f) cutAt(to, turn, INFINITY);
      continue;
    }
    // Not just before the next turn begins, which cuts the rope anyway.
    const Vec2 in = Vec2(to - start.center);
    const Vec2 out = Vec2(_curve[i + 1] - to);
    if ((1 - turn) * kTurnLength > kShortestPiece && glm::length(in) > kShortestPiece && Bends(in, out)) {
      cutAt(to, turn, bendAt(i));
    }
  }

  // Neighbours share their rib, so that no gap opens in a bend.
  for (size_t i = first + 1; i < pieces.size(); ++i) {
    const Vec2 sum = pieces[i - 1].to.across + pieces[i].from.across;
    if (glm::length(sum) > 0.1f) pieces[i - 1].to.across = pieces[i].from.across = glm::normalize(sum);
  }
  SetWidths(pieces, first);
}

// Where the rope still bends more tightly than its picture is wide, as next to a pinned end, the inside of the bend
// would fold over itself and show as a spike. There the inner edge keeps within the bend instead.
void RopeRenderer::SetWidths(std::vector<Piece>& pieces, size_t first) {
  for (size_t i = first; i < pieces.size(); ++i) {
    for (Rib* rib : {&pieces[i].from, &pieces[i].to}) {
      rib->halfWidth = kHalfWidthWithHalo * (1 + kGrowth * (RopeSolver::kRestingZ - rib->center.z));
      rib->reach = Vec2(rib->halfWidth);
      // The normal points left of the way along, so a left turn has its inside there.
      float& inner = rib->bend > 0 ? rib->reach.y : rib->reach.x;
      inner = std::min(inner, kInnerShare * std::abs(rib->bend));
    }
  }
  Unfold(pieces, first);
  SetShadowDepths(pieces, first);
}

Vec2 RopeRenderer::Corner(const Rib& rib, float side, Vec2 shiftPerDepth) {
  return Vec2(rib.center) + rib.across * side * (side < 0 ? rib.reach.x : rib.reach.y) -
         shiftPerDepth * rib.shadowDepth;
}

// Whether the piece's picture, shifted that far per unit of depth, keeps the way round of its middle.
bool RopeRenderer::KeepsItsWayRound(const Piece& piece, Vec2 shiftPerDepth) {
  const auto turn = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  const Vec2 corners[] = {Corner(piece.from, -1, shiftPerDepth), Corner(piece.from, 1, shiftPerDepth),
                          Corner(piece.to, -1, shiftPerDepth), Corner(piece.to, 1, shiftPerDepth)};
  const Vec2 middle[] = {Corner(piece.from, -1, {0, 0}), Corner(piece.from, 1, {0, 0}), Corner(piece.to, 0, {0, 0})};
  const float way = turn(middle[0], middle[1], middle[2]);
  return turn(corners[0], corners[1], corners[2]) * way > 0 && turn(corners[1], corners[3], corners[2]) * way > 0;
}

// The shadow falls further from a higher rope. Where a short piece in a bend also climbs, its shadow would shift
// between its ends by more than the piece is long, and fold over itself, showing as dark specks. There the depths that
// its shadow is drawn at are drawn together until it does not.
void RopeRenderer::SetShadowDepths(std::vector<Piece>& pieces, size_t first) {
  for (size_t i = first; i < pieces.size(); ++i) {
    for (Rib* rib : {&pieces[i].from, &pieces[i].to}) rib->shadowDepth = rib->center.z;
  }
  for (int pass = 0; pass < kMaxShadowPasses; ++pass) {
    bool isFlat = true;
    for (size_t i = first; i < pieces.size(); ++i) {
      Piece& piece = pieces[i];
      if (KeepsItsWayRound(piece, kShadowFall)) continue;
      piece.from.shadowDepth = piece.to.shadowDepth = (piece.from.shadowDepth + piece.to.shadowDepth) / 2;
      if (i > first) pieces[i - 1].to.shadowDepth = piece.from.shadowDepth;
      if (i + 1 < pieces.size()) pieces[i + 1].from.shadowDepth = piece.to.shadowDepth;
      isFlat = false;
    }
    if (isFlat) return;
  }
}

// A short piece in a tight bend may turn faster than the bend it was cut at, so that its inner edge runs backwards and
// the piece folds over itself: its halo and its shadow then show twice there, as dark specks. The halo on that side is
// narrowed until its edge runs forwards, and the neighbours keep sharing their ribs.
void RopeRenderer::Unfold(std::vector<Piece>& pieces, size_t first) {
  for (int pass = 0; pass < kMaxUnfoldingPasses; ++pass) {
    bool isFlat = true;
    for (size_t i = first; i < pieces.size(); ++i) {
      Piece& piece = pieces[i];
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
        isFlat = false;
      }
      if (i > first) pieces[i - 1].to.reach = piece.from.reach;
      if (i + 1 < pieces.size()) pieces[i + 1].from.reach = piece.to.reach;
    }
    if (isFlat) return;
  }
}

// Into the squares of a grid by where their middles lie, square by square.
void RopeRenderer::FileMiddles() {
  Rect all{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 middle : _middles) all = {glm::min(all.min, middle), glm::max(all.max, middle)};
  _gridCorner = all.min;
  _gridSize = _middles.empty() ? glm::ivec2(0) : glm::ivec2((all.max - all.min) / kNearSquare) + 1;
  _squareStart.assign(static_cast<size_t>(_gridSize.x * _gridSize.y) + 1, 0);
  for (const Vec2 middle : _middles) ++_squareStart[SquareOf(middle) + 1];
  std::partial_sum(_squareStart.begin(), _squareStart.end(), _squareStart.begin());
  _filled.assign(_squareStart.begin(), _squareStart.end() - 1);
  _bySquare.resize(_middles.size());
  for (uint32_t i = 0; i < _middles.size(); ++i) _bySquare[_filled[SquareOf(_middles[i])]++] = i;
}

glm::ivec2 RopeRenderer::SquareAt(Vec2 point) const {
  return glm::clamp(glm::ivec2((point - _gridCorner) / kNearSquare), glm::ivec2(0), _gridSize - 1);
}

size_t RopeRenderer::SquareOf(Vec2 point) const {
  const glm::ivec2 square = SquareAt(point);
  return static_cast<size_t>(square.y * _gridSize.x + square.x);
}

// Of the pieces near an end, those that lie over its own rope where its figure covers the board, and those that lie
// over them there in turn.
void RopeRenderer::FindTaken(const RopeV2* own, const Rect& covered, std::vector<bool>& taken) {
  const auto middle = [this](size_t i) { return _middles[i]; };
  // Of two near pieces, whether the first lies over the second. No piece is longer than a turn, so middles further
  // apart than that beyond a crossing are of pieces that do not cross.
  const auto over = [&](size_t a, size_t b) {
    const size_t top = _near[a];
    const size_t below = _near[b];
    const Vec2 apart = middle(top) - middle(below);
    return top > below && _pieces[top].strand != _pieces[below].strand &&
           glm::dot(apart, apart) < (kCrossing + kTurnLength) * (kCrossing + kTurnLength) &&
           std::min(DistanceToSegment(middle(top), _pieces[below].from.center, _pieces[below].to.center),
                    DistanceToSegment(middle(below), _pieces[top].from.center, _pieces[top].to.center)) < kCrossing;
  };

  // First those that lie over the end's own rope where it covers the figure.
  _ownCovered.clear();
  for (size_t b = 0; b < _near.size(); ++b) {
    if (_pieces[_near[b]].rope == own && covered.Contains(middle(_near[b]))) _ownCovered.push_back(b);
  }
  taken.assign(_near.size(), false);
  _reached.clear();
  for (size_t a = 0; a < _near.size(); ++a) {
    if (_pieces[_near[a]].rope == own) continue;
    taken[a] = std::ranges::any_of(_ownCovered, [&](size_t b) { return over(a, b); });
    if (taken[a]) _reached.push_back(a);
  }
  // A rope that is drawn over the figure is drawn so wherever it covers the figure, and so is what lies over it: each
  // piece taken takes in turn those that it leads to.
  while (!_reached.empty()) {
    const size_t b = _reached.back();
    _reached.pop_back();
    const Piece& reached = _pieces[_near[b]];
    for (size_t a = 0; a < _near.size(); ++a) {
      if (taken[a] || _pieces[_near[a]].rope == own) continue;
      const Piece& piece = _pieces[_near[a]];
      const bool sameStrand = piece.strand == reached.strand;
      const bool touches = glm::distance(Vec2(piece.from.center), Vec2(reached.to.center)) < 1e-3f ||
                           glm::distance(Vec2(piece.to.center), Vec2(reached.from.center)) < 1e-3f;
      if (sameStrand ? touches && covered.Contains(middle(_near[a])) : over(a, b)) {
        taken[a] = true;
        _reached.push_back(a);
      }
    }
  }
}

// Gives the end the pieces to draw over its figure: found again only when the end or the pieces near it have changed.
void RopeRenderer::FindPiecesAcross(const EndState& state) {
  const Movable& end = *state.end;
  if (!IsSunk(state) || _pieces.empty()) return;
  if (!_isFiled) {
    _middles.clear();
    for (const Piece& piece : _pieces) _middles.push_back(MiddleOf(piece));
    FileMiddles();
    _isFiled = true;
  }
  const Rect covered = Covered(state);
  const Rect near = NearTo(covered);
  const auto middle = [this](size_t i) { return _middles[i]; };
  const RopeV2* own = end.rope.Get();
  // Only the pieces whose middles lie within the near box, in their order of drawing. Squares grow with the point, so
  // those lie in the squares from that of its lower corner to that of its upper one.
  _near.clear();
  bool meetsAnother = false;
  const glm::ivec2 low = SquareAt(near.min);
  const glm::ivec2 high = SquareAt(near.max);
  for (int y = low.y; y <= high.y; ++y) {
    const auto row = static_cast<size_t>(y * _gridSize.x);
    for (uint32_t at = _squareStart[row + low.x]; at < _squareStart[row + high.x + 1]; ++at) {
      const uint32_t i = _bySquare[at];
      if (!near.Contains(middle(i))) continue;
      _near.push_back(i);
      meetsAnother = meetsAnother || _pieces[i].rope != own;
    }
  }
  if (!meetsAnother) return;
  std::ranges::sort(_near);
  // Each end's lists are kept from frame to frame, so as not to be made again.
  if (_acrossCount == _across.size()) _across.emplace_back();
  Across& found = _across[_acrossCount++];
  found.end = state;
  found.near.clear();
  for (size_t i : _near) found.near.push_back({_pieces[i].made, {_pieces[i].picture, _pieces[i].place}});
  const auto last = LastAcross(*state.end);
  if (last != _lastAcross.end() && last->end == state && last->near == found.near) {
    found.taken = last->taken;
  } else {
    FindTaken(own, covered, found.taken);
  }
  Take(found, _near);
}

// An end as it was, with no piece near it made anew, has the same pieces near it. Where they still come in the same
// order of drawing, the same of them lie across it.
bool RopeRenderer::IsAcrossAsBefore(const EndState& state) {
  if (_isEveryPieceNew) return false;
  const auto before = std::ranges::find(_lastEnds, state.end, &EndState::end);
  if (before == _lastEnds.end() || *before != state) return false;
  if (!IsSunk(state)) return true;
  const Rect near = NearTo(Covered(state));
  // Edges included, as a rope hanging straight down has a box of no width.
  if (std::ranges::any_of(_remadeAreas, [&](const Rect& area) { return area.Touches(near); })) return false;
  const auto last = LastAcross(*state.end);
  // Nothing lay across it, nor any other rope near it.
  if (last == _lastAcross.end()) return true;
  _near.clear();
  for (const Mark& mark : last->near) {
    const uint32_t at = _drawnAt[_firstGathered[mark.at.picture] + mark.at.place];
    if (!_near.empty() && at < _near.back()) return false;
    _near.push_back(at);
  }
  if (_acrossCount == _across.size()) _across.emplace_back();
  Across& found = _across[_acrossCount++];
  std::swap(found, *last);
  // The old list is left holding what this one held, which names no end.
  last->end.end = nullptr;
  Take(found, _near);
  return true;
}

std::vector<RopeRenderer::Across>::iterator RopeRenderer::LastAcross(const Movable& end) {
  return std::ranges::find(_lastAcross, &end, [](const Across& across) { return across.end.end; });
}

// Whether its figure is sunk into the wall, for ropes to lie across.
bool RopeRenderer::IsSunk(const EndState& state) { return state.position.z >= -0.01f && state.isInputAllowed; }

// Where the figure covers the board, with the reach of a rope beyond.
Rect RopeRenderer::Covered(const EndState& state) {
  const Rect figure = state.showsClimber ? ClimberV2::kCovers : FlagV2::kCovers;
  return {Vec2(state.position) + figure.min - kHalfWidth, Vec2(state.position) + figure.max + kHalfWidth};
}

// Where the middles of the pieces that may lie across what is covered lie.
Rect RopeRenderer::NearTo(const Rect& covered) { return covered.Grown(Vec2(2 * kHalfWidth)); }

// Marks the pieces found across the end, of those near it in the order of drawing, as drawn over its figure, unless
// one drawn after it takes them.
void RopeRenderer::Take(const Across& found, std::span<const size_t> near) {
  const Movable& end = *found.end.end;
  for (size_t a = 0; a < near.size(); ++a) {
    const Movable*& across = _pieces[near[a]].across;
    if (found.taken[a] && (!across || DrawsAfter(end, *across))) across = &end;
  }
}

// A piece that lies over one drawn over a figure is drawn over that figure too, and so on up, so that no piece is drawn
// beneath one that it lies over.
void RopeRenderer::LiftWhatLiesOver() {
  const auto& edges = _layering.Edges();
  for (bool isLifted = true; isLifted;) {
    isLifted = false;
    for (const auto& [under, over] : edges) {
      const Piece& beneath = _pieces[_drawnAt[under]];
      Piece& above = _pieces[_drawnAt[over]];
      // Where three ropes lie each over the next, one is drawn beneath what it lies over anyway.
      if (!beneath.across || _drawnAt[over] < _drawnAt[under] || above.across == beneath.across) continue;
      if (above.across && DrawsAfter(*above.across, *beneath.across)) continue;
      above.across = beneath.across;
      isLifted = true;
    }
  }
}

// Sorts the layered pieces by the figure they lie across.
void RopeRenderer::FillLayers() {
  _layers.resize(1);
  for (const EndState& end : _ends) _layers.push_back({.across = end.end});
  for (Layer& layer : _layers) {
    layer.pieces.clear();
    layer.givenWhile.reset();
    layer.drawnWhile.reset();
  }
  for (const Piece& piece : _pieces) {
    Layer& layer = *std::ranges::find(_layers, piece.across, &Layer::across);
    layer.pieces.push_back({piece.picture, piece.place});
  }
}

// The corners of a piece, or of its shadow, as they go to the draw list.
std::array<MeshVertex, 4> RopeRenderer::Corners(const Piece& piece, Vec2 shiftPerDepth) {
  // A narrowed side leaves out the edge of the picture rather than squeezing it.
  const auto corner = [&](const Rib& rib, float turns, float side) {
    const float reach = side < 0 ? rib.reach.x : rib.reach.y;
    return MeshVertex{Corner(rib, side, shiftPerDepth), {(1 + turns) / 3, (1 + side * reach / rib.halfWidth) / 2}};
  };
  return {corner(piece.from, piece.fromTurn, -1), corner(piece.from, piece.fromTurn, 1),
          corner(piece.to, piece.toTurn, -1), corner(piece.to, piece.toTurn, 1)};
}

// A picture is given to the draw list again only when it is seen otherwise, and its pieces darkened only when they are
// also darkened otherwise.
void RopeRenderer::DrawPicture(uint32_t i) {
  RopePicture& picture = _lastPictures[i];
  const bool isSeenAgain = picture.seen == _seen[i];
  const size_t count = picture.pieces.size();
  if (!isSeenAgain) {
    const Paint shadow{.sprite = LoadSprite("board/rope_shadow"), .color = kShadow};
    picture.drawn.Clear();
    picture.drawn.SetView(_view);
    picture.marks.clear();
    _quadsBefore.resize(count + 1);
    std::iota(_quadsBefore.begin(), _quadsBefore.end(), 0);
    const auto addPieces = [&](Vec2 shift, const Paint& paint) {
      _corners.clear();
      for (const Piece& piece : picture.pieces) {
        const std::array<MeshVertex, 4> corners = Corners(piece, shift);
        _corners.insert(_corners.end(), corners.begin(), corners.end());
      }
      AddQuads(picture.drawn, paint, picture.marks);
    };
    addPieces(kShadowFall, shadow);
    addPieces({0, 0}, _seen[i].paint);
    picture.marks.push_back(picture.drawn.End());
    picture.seen = _seen[i];
  }
  if (isSeenAgain && picture.drawnDarkening == picture.darkening) return;
  picture.darkened.Clear();
  picture.darkened.SetView(_view);
  picture.darkenedMarks.clear();
  _corners.clear();
  _quadsBefore.assign(1, 0);
  for (size_t place = 0; place < count; ++place) {
    const Vec2 darkening = picture.darkening[place];
    if (darkening != Vec2(0)) {
      std::array<MeshVertex, 4> corners = Corners(picture.pieces[place], {0, 0});
      for (int corner = 0; corner < 4; ++corner) corners[corner].color = kWhite.WithAlpha(darkening[corner / 2]);
      _corners.insert(_corners.end(), corners.begin(), corners.end());
    }
    _quadsBefore.push_back(static_cast<uint32_t>(_corners.size() / 4));
  }
  AddQuads(picture.darkened, {.sprite = _seen[i].paint.sprite, .color = kCrossingShadow}, picture.darkenedMarks);
  picture.darkenedMarks.push_back(picture.darkened.End());
  picture.drawnDarkening = picture.darkening;
}

// Gives the list the quads gathered, four corners each, with a mark before the quads of each place. A list that sees
// them all whole keeps them as they come, so they go as one mesh; otherwise one by one, as the clip cuts each.
void RopeRenderer::AddQuads(DrawList& list, const Paint& paint, std::vector<DrawList::Mark>& marks) {
  const size_t quads = _corners.size() / 4;
  while (_quadIndices.size() < 6 * quads) {
    const auto first = static_cast<uint32_t>(_quadIndices.size() / 6 * 4);
    for (const uint32_t index : kQuadIndices) _quadIndices.push_back(first + index);
  }
  const DrawList::Mark start = list.End();
  if (list.AddMesh(_corners, std::span(_quadIndices).first(6 * quads), paint)) {
    for (size_t place = 0; place + 1 < _quadsBefore.size(); ++place) {
      marks.push_back({start.vertices + 4 * _quadsBefore[place], start.indices + 6 * _quadsBefore[place]});
    }
    return;
  }
  list.Truncate(start);
  for (size_t place = 0; place + 1 < _quadsBefore.size(); ++place) {
    marks.push_back(list.End());
    for (uint32_t quad = _quadsBefore[place]; quad < _quadsBefore[place + 1]; ++quad) {
      list.AddMesh(std::span(_corners).subspan(4 * quad, 4), kQuadIndices, paint);
    }
  }
}

// A settled board gives the draw list what it gave it before. A moving one gives it the pieces afresh, straight from
// their pictures: what they give is kept only once it is given the same a second time.
void RopeRenderer::DrawLayer(DrawList& list, Layer& layer) {
  if (layer.drawnWhile != _seenChanges) {
    if (layer.givenWhile != _seenChanges) {
      layer.givenWhile = _seenChanges;
      AddLayer(list, layer);
      return;
    }
    layer.drawn.Clear();
    AddLayer(layer.drawn, layer);
    layer.drawnWhile = _seenChanges;
  }
  list.Append(layer.drawn);
}

// Each piece gives what its picture gave the draw list, all shadows first, and a piece darkened is drawn again
// darkened straight after it. Pieces drawn in a row in their picture's order are taken in one go.
void RopeRenderer::AddLayer(DrawList& list, const Layer& layer) const {
  const std::vector<Drawn>& pieces = layer.pieces;
  const auto isDarkened = [&](const Drawn& piece) {
    return _lastPictures[piece.picture].darkening[piece.place] != Vec2(0);
  };
  const auto eachRun = [&](bool endsWhereDarkened, const auto& draw) {
    for (size_t first = 0, last = 0; first < pieces.size(); first = last) {
      const Drawn& start = pieces[first];
      for (last = first + 1; last < pieces.size(); ++last) {
        const Drawn& piece = pieces[last];
        if (piece.picture != start.picture || piece.place != start.place + (last - first) ||
            (endsWhereDarkened && isDarkened(pieces[last - 1]))) {
          break;
        }
      }
      draw(_lastPictures[start.picture], start.place, start.place + static_cast<uint32_t>(last - first));
    }
  };
  eachRun(false, [&](const RopePicture& picture, uint32_t from, uint32_t to) {
    list.Append(picture.drawn, picture.marks[from], picture.marks[to]);
  });
  eachRun(true, [&](const RopePicture& picture, uint32_t from, uint32_t to) {
    const size_t count = picture.pieces.size();
    list.Append(picture.drawn, picture.marks[count + from], picture.marks[count + to]);
    if (picture.darkening[to - 1] != Vec2(0)) {
      list.Append(picture.darkened, picture.darkenedMarks[to - 1], picture.darkenedMarks[to]);
    }
  });
}

void RopesAcross::Draw(DrawList& list, const NodeView&) {
  if (RopeCenter::instance) {
    if (auto* renderer = RopeCenter::instance->GetNode().Get<RopeRenderer>()) renderer->DrawAcross(*_end, list);
  }
}

}  // namespace belay::gameplay
