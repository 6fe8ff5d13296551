#include "gameplay/board/rope_curve.h"

#include <numbers>
#include <optional>

namespace belay::gameplay {
namespace {

constexpr int kSmoothingPasses = 2;
// The tightest bend drawn. Ropes hooked on one another bend tighter between particles, which would show as corners.
constexpr float kMinBendRadius = 0.9f;
constexpr int kMaxRoundingPasses = 64;
// A piece of the picture ends where the curve turns by more than this, so that a bend shows no facets.
const float kFacetCosine = std::cos(3.0f * std::numbers::pi_v<float> / 180);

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

}  // namespace

float BendRadius(Vec3 before, Vec3 at, Vec3 after) {
  const Vec2 in = Vec2(at - before);
  const Vec2 out = Vec2(after - at);
  const float twiceArea = in.x * out.y - in.y * out.x;
  const float sides = glm::length(in) * glm::length(out) * glm::length(in + out);
  return std::abs(twiceArea) > 1e-9f ? sides / (2 * twiceArea) : INFINITY;
}

bool Bends(Vec2 in, Vec2 out) {
  const float along = glm::dot(in, out);
  if (along < 0) return true;
  const std::optional<bool> isStraighter =
      IsLongerBySquares(along * along, kFacetCosine * kFacetCosine * glm::dot(in, in) * glm::dot(out, out));
  return isStraighter ? !*isStraighter : along < kFacetCosine * glm::length(in) * glm::length(out);
}

const std::vector<Vec3>& RopeCurve::Smooth(RopeShape particles) {
  _points.assign(particles.rbegin(), particles.rend());
  for (int pass = 0; pass < kSmoothingPasses; ++pass) CutCorners();
  RoundTightBends();
  CutCorners();
  return _points;
}

void RopeCurve::CutCorners() {
  const size_t count = _points.size();
  _points.resize(2 * count, _points.back());
  for (size_t i = count - 1; i > 0; --i) {
    // Both cuts are worked out before either is written, as the first corner's nearer cut goes where its end was.
    const Vec3& from = _points[i - 1];
    const Vec3& to = _points[i];
    const Vec3 nearFrom = Lerp(from, to, 0.25f);
    const Vec3 nearTo = Lerp(from, to, 0.75f);
    _points[2 * i - 1] = nearFrom;
    _points[2 * i] = nearTo;
  }
}

// Where a rope is hooked, its particles turn sharply. Easing each point of a tight bend towards its neighbours widens
// the bend bit by bit, and leaves the rest of the curve as it was.
void RopeCurve::RoundTightBends() {
  if (_points.size() < 3) return;
  // A point found round is looked at again only once it or a neighbour has moved: those of a pass lie from a point
  // before the first moved in the last pass to one after the last, and a point moved brings in the next.
  const size_t end = _points.size() - 1;
  _unsure.assign(_points.size(), true);
  size_t from = 1;
  size_t to = end;
  for (int pass = 0; pass < kMaxRoundingPasses; ++pass) {
    size_t nextFrom = end;
    size_t nextTo = 0;
    // The point before and the point itself in hand, as the pass has left them.
    Vec3 before = _points[from - 1];
    Vec3 at = _points[from];
    for (size_t i = from; i < to; ++i) {
      const Vec3 after = _points[i + 1];
      if (_unsure[i] && !IsAtLeast(kMinBendRadius, before, at, after)) {
        at = Lerp(at, (before + after) / 2.0f, 0.5f);
        _points[i] = at;
        _unsure[i - 1] = _unsure[i + 1] = true;
        nextFrom = std::min(nextFrom, std::max<size_t>(i - 1, 1));
        nextTo = std::min(i + 2, end);
        to = std::max(to, nextTo);
      } else {
        _unsure[i] = false;
      }
      before = at;
      at = after;
    }
    if (nextTo == 0) return;
    from = nextFrom;
    to = nextTo;
  }
}

}  // namespace belay::gameplay
