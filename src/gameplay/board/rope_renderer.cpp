#include "gameplay/board/rope_renderer.h"

#include "engine/render/sprite.h"

namespace belay::gameplay {
namespace {

// The picture holds three turns of the twist, of which the middle one is used, and a soft halo beside the rope.
constexpr float kTurnLength = 0.5f;
constexpr float kHalfWidthWithHalo = 0.88f;
// Per unit of height above the wall.
constexpr float kGrowth = 0.04f;
constexpr Vec2 kShadowFall{0.16f, -0.42f};
constexpr Color kShadow = Color::Hex(0x22305c, 0.2f);
constexpr int kSmoothingPasses = 2;

Vec2 Normal(Vec3 from, Vec3 to) {
  const Vec2 along = to - from;
  return Vec2(-along.y, along.x) / std::max(glm::length(along), 1e-6f);
}

}  // namespace

void RopeRenderer::Draw(DrawList& list, const NodeView&) {
  _pieces.clear();
  for (const RopeV2* rope : _ropes->Ropes()) {
    const RopeShape shape = rope->Shape();
    const size_t split = _ropes->solver.TornElement(rope->SimRope()).value_or(shape.size() - 1) + 1;
    for (RopeShape strand : {shape.first(split), shape.subspan(split)}) {
      if (strand.size() < 2) continue;
      Smooth(strand);
      CutIntoPieces({.sprite = rope->Texture(), .color = rope->TensionTint()});
    }
  }
  std::ranges::stable_sort(_pieces, std::greater(),
                           [](const Piece& piece) { return piece.from.center.z + piece.to.center.z; });

  const auto draw = [&list](const Piece& piece, const Paint& paint, Vec2 shiftPerHeight) {
    constexpr uint32_t kIndices[] = {0, 1, 2, 1, 3, 2};
    const auto corner = [&](const Rib& rib, float turns, float side) {
      return MeshVertex{
          Vec2(rib.center) + rib.across * side * (side < 0 ? rib.reach.x : rib.reach.y) - shiftPerHeight * rib.center.z,
          {(1 + turns) / 3, (1 + side) / 2}};
    };
    const MeshVertex corners[] = {corner(piece.from, 0, -1), corner(piece.from, 0, 1),
                                  corner(piece.to, piece.share, -1), corner(piece.to, piece.share, 1)};
    list.AddMesh(corners, kIndices, paint);
  };
  const Paint shadow{.sprite = LoadSprite("board/rope_shadow"), .color = kShadow};
  for (const Piece& piece : _pieces) draw(piece, shadow, kShadowFall);
  for (const Piece& piece : _pieces) draw(piece, piece.paint, {0, 0});
}

// Rounds the chain's corners off by cutting them. The curve runs from the far end, where the twist then stays put.
void RopeRenderer::Smooth(RopeShape particles) {
  _curve.assign(particles.rbegin(), particles.rend());
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    const size_t count = _curve.size();
    _curve.resize(2 * count, _curve.back());
    for (size_t i = count - 1; i > 0; --i) {
      const Vec3 from = _curve[i - 1];
      const Vec3 to = _curve[i];
      _curve[2 * i] = Lerp(from, to, 0.75f);
      _curve[2 * i - 1] = Lerp(from, to, 0.25f);
    }
  }
}

void RopeRenderer::CutIntoPieces(const Paint& paint) {
  const size_t first = _pieces.size();
  Vec3 start = _curve.front();
  float length = 0;
  const auto cutAt = [&](Vec3 point, float share) {
    const Vec2 normal = Normal(start, point);
    _pieces.push_back({{start, normal}, {point, normal}, share, paint});
    start = point;
  };
  for (size_t i = 1; i < _curve.size(); ++i) {
    const float step = glm::distance(Vec2(_curve[i - 1]), Vec2(_curve[i]));
    for (length += step; length >= kTurnLength; length -= kTurnLength) {
      cutAt(Lerp(_curve[i], _curve[i - 1], (length - kTurnLength) / step), 1);
    }
  }
  if (length > 0.01f) cutAt(_curve.back(), length / kTurnLength);

  // Neighbours share their rib, so that no gap opens in a bend.
  for (size_t i = first + 1; i < _pieces.size(); ++i) {
    const Vec2 sum = _pieces[i - 1].to.across + _pieces[i].from.across;
    if (glm::length(sum) > 0.1f) _pieces[i - 1].to.across = _pieces[i].from.across = glm::normalize(sum);
  }
  SetWidths(first);
}

// Where the rope bends sharply, as round a rope it is hooked on, the inside of the bend would fold over itself and show
// as a spike. There the inner edge keeps within half of each neighbouring piece instead.
void RopeRenderer::SetWidths(size_t first) {
  for (size_t i = first; i < _pieces.size(); ++i) {
    for (Rib* rib : {&_pieces[i].from, &_pieces[i].to}) {
      rib->reach = Vec2(kHalfWidthWithHalo * (1 + kGrowth * (RopeSolver::kRestingZ - rib->center.z)));
    }
  }
  for (size_t i = first + 1; i < _pieces.size(); ++i) {
    Piece& before = _pieces[i - 1];
    Piece& after = _pieces[i];
    const Vec2 in = Vec2(before.to.center - before.from.center);
    const Vec2 out = Vec2(after.to.center - after.from.center);
    const float shorter = std::min(glm::length(in), glm::length(out));
    if (shorter < 1e-6f) continue;
    const float cosine = glm::dot(in, out) / (glm::length(in) * glm::length(out));
    const float halfTurnSine = std::sqrt(std::max(0.0f, (1 - cosine) / 2));
    if (halfTurnSine < 1e-3f) continue;
    // The normal points left of the way along, so a left turn has its inside there.
    const bool turnsLeft = in.x * out.y - in.y * out.x > 0;
    float& inner = turnsLeft ? before.to.reach.y : before.to.reach.x;
    inner = std::min(inner, shorter / (2 * halfTurnSine));
    after.from.reach = before.to.reach;
  }
}

}  // namespace belay::gameplay
