/*
 * Turns a list of points into a triangle strip mesh with soft edges. Each point becomes a row of
 * four vertices across the stroke, clear, solid, solid and clear, and each row after the first is
 * stitched to the one before it.
 */
#include "engine/render/line.h"

#include "engine/render/draw_list.h"

namespace belay::inline engine {
namespace {

// A sharp corner's point reaches no further than this many half-widths.
constexpr float kMitreLimit = 2;

Vec2 Normal(Vec2 from, Vec2 to) { return from == to ? Vec2(0) : glm::normalize(Vec2(from.y - to.y, to.x - from.x)); }

// Straight on gives the plain normal; a right angle gives length 1.41. The limit of 2 is reached
// at a 120 degree turn.
Vec2 Mitre(Vec2 before, Vec2 point, Vec2 after) {
  const Vec2 in = Normal(before, point);
  const Vec2 out = Normal(point, after);
  // An open end or a repeated point has no normal on one side, so the other one serves alone.
  if (in == Vec2(0) || out == Vec2(0)) return in + out;
  return (in + out) / std::max(1 + glm::dot(in, out), 2 / (kMitreLimit * kMitreLimit));
}

}  // namespace

void Line::Draw(DrawList& list, const NodeView&) {
  const size_t count = points.size();
  if (count < 2 || list.PixelsPerUnit() <= 0) return;

  // Each side fades out over one pixel; a line thinner than that grows fainter instead.
  const float pixel = 1 / list.PixelsPerUnit();
  // With a width of 8 and a pixel of 1, the solid part reaches 3.5 and the fade ends at 4.5.
  const float core = std::max(width - pixel, 0.0f) / 2;
  const Color solid = kWhite.WithAlpha(Clamp01(width / pixel));

  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  // A closed line visits its first point again, which adds the row that the last segment needs.
  for (size_t i = 0; i < count + closed; ++i) {
    const Vec2 point = points[i % count];
    const Vec2 side = Mitre(closed || i > 0 ? points[(i + count - 1) % count] : point, point,
                            closed || i + 1 < count ? points[(i + 1) % count] : point);
    const auto row = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {{.position = point - side * (core + pixel), .color = kClear},
                                     {.position = point - side * core, .color = solid},
                                     {.position = point + side * core, .color = solid},
                                     {.position = point + side * (core + pixel), .color = kClear}});
    for (uint32_t k = row; i > 0 && k < row + 3; ++k) indices.insert(indices.end(), {k - 4, k - 3, k, k - 3, k + 1, k});
  }
  list.AddMesh(vertices, indices, {.color = color});
}

}  // namespace belay::inline engine
