/*
 * Turns a glyph's contour edges into a grid of bytes that tell how far each texel lies from the
 * contour, and on which side. Edges are stamped one by one into shared texels, which keep the
 * smallest squared distance and the winding steps where rows cross the contour. A final pass sums
 * those steps along the rows to choose the sign and packs the distance into a byte.
 */
#include "engine/text/distance_field.h"

namespace belay::inline engine {
namespace {

constexpr float kTexelsPerEm = 64;
constexpr float kReach = kFieldOutside * kTexelsPerEm;

struct Texel {
  float squaredDistance = kReach * kReach;
  // How the winding number changes on coming here from the left.
  int windingStep = 0;
};

// The edge is in texels, with their centres on whole numbers.
void Stamp(const Edge& edge, glm::ivec2 size, std::vector<Texel>& texels) {
  const Vec2 along = edge.to - edge.from;
  if (along == Vec2(0)) return;
  const Vec2 projector = along / glm::dot(along, along);
  const glm::ivec2 low = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - kReach), 0);
  const glm::ivec2 high = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + kReach), size - 1);
  for (int y = low.y; y <= high.y; ++y) {
    Texel* row = &texels[y * size.x];
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 offset = Vec2(x, y) - edge.from;
      const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projector));
      row[x].squaredDistance = std::min(row[x].squaredDistance, glm::dot(gap, gap));
    }
    // Counting one end but not the other counts a contour that passes through a vertex on this row
    // once. It also skips level edges, so along.y is not zero below.
    if ((edge.from.y <= y) != (edge.to.y <= y)) {
      row[CeilToInt(edge.from.x + along.x * (y - edge.from.y) / along.y)].windingStep += along.y > 0 ? 1 : -1;
    }
  }
}

}  // namespace

DistanceField MakeDistanceField(std::span<const Edge> edges) {
  // There must be at least one edge. On closed contours each point is the end of some edge, so the
  // ends alone give the bounds.
  Rect ink{edges[0].to, edges[0].to};
  for (const Edge& edge : edges) ink = {glm::min(ink.min, edge.to), glm::max(ink.max, edge.to)};
  const Vec2 corner = ink.min - kFieldOutside;
  const glm::ivec2 size(glm::ceil(ink.Size() * kTexelsPerEm + 2 * kReach));

  std::vector<Texel> texels(size.x * size.y);
  const auto inTexels = [&](Vec2 point) { return (point - corner) * kTexelsPerEm - 0.5f; };
  for (const Edge& edge : edges) Stamp({inTexels(edge.from), inTexels(edge.to)}, size, texels);

  DistanceField field{size.x, size.y, {}, {corner, corner + Vec2(size) / kTexelsPerEm}};
  field.values.reserve(texels.size());
  // Closed contours bring the winding back to zero by the end of every row.
  int winding = 0;
  for (const Texel& texel : texels) {
    winding += texel.windingStep;
    const float depth = std::sqrt(texel.squaredDistance) / kTexelsPerEm * (winding != 0 ? 1 : -1);
    // On the contour the depth is 0, which gives 0.25 / 0.3125 = 0.8 and so the byte 204.
    field.values.push_back(static_cast<uint8_t>(InverseLerp(-kFieldOutside, kFieldInside, depth) * 255 + 0.5f));
  }
  return field;
}

}  // namespace belay::inline engine
