#include "gameplay/board/crossing_shadows.h"

#include "engine/rope/rope_geometry.h"
#include "gameplay/board/rope_picture.h"

namespace belay::gameplay {
namespace {

using namespace rope_picture;

// As dark as its colour up to that far beyond the outline of the rope over, then fading out over as far again.
constexpr float kShadeFade = 0.4f;
// Of an edge whose shadow has not been worked out.
constexpr Vec2 kNotCast{-1};

float DistanceToSegment(Vec2 point, Vec3 from, Vec3 to) {
  return glm::distance(point, Lerp(Vec2(from), Vec2(to), NearestFraction(from, to, point)));
}

}  // namespace

const std::vector<Vec2>& CrossingShadows::Darken(std::span<const RopeLayering::Piece> pieces,
                                                 const RopeLayering& layering, std::span<const uint32_t> placeInOrder) {
  const auto& edges = layering.Edges();
  const std::vector<uint32_t>& kept = layering.KeptFrom();
  const size_t fresh = edges.size() - kept.size();
  _cast.swap(_castBefore);
  _cast.resize(edges.size());
  std::fill_n(_cast.begin(), fresh, kNotCast);
  for (size_t i = 0; i < kept.size(); ++i) _cast[fresh + i] = _castBefore[kept[i]];

  _darkening.assign(pieces.size(), Vec2(0));
  for (size_t i = 0; i < edges.size(); ++i) {
    const auto [under, over] = edges[i];
    // Where three ropes lie each over the next, one is drawn beneath what it lies over. A piece already darkened
    // wholly can be no darker.
    if (placeInOrder[over] < placeInOrder[under] || _darkening[under] == Vec2(1)) continue;
    Vec2& cast = _cast[i];
    if (cast == kNotCast) cast = Cast(pieces[over], pieces[under]);
    _darkening[under] = glm::max(_darkening[under], cast);
  }
  return _darkening;
}

Vec2 CrossingShadows::Cast(const RopeLayering::Piece& above, const RopeLayering::Piece& beneath) {
  const float aboveDepth = (above.from.z + above.to.z) / 2;
  const auto at = [&](Vec3 center) {
    const Vec3 fall(kShadowFall * std::max(center.z - aboveDepth, 0.0f), 0);
    const float distance = DistanceToSegment(Vec2(center), above.from + fall, above.to + fall);
    return Clamp01((kHalfWidth + 2 * kShadeFade - distance) / kShadeFade);
  };
  return {at(beneath.from), at(beneath.to)};
}

}  // namespace belay::gameplay
