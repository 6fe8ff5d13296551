/*
 * Builds one mesh of sprite tiles along the line, a quad for each tile, and adds it to the draw
 * list in a single call.
 */
#include "gameplay/first_generation/sprite_line.h"

#include "engine/render/draw_list.h"

namespace belay::gameplay {

void SpriteLine::Draw(DrawList& list, const NodeView&) {
  // Keeps clear of a sprite's soft border, which would show as a seam.
  constexpr float kInset = 0.02f;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (size_t i = 1; i < points.size(); ++i) {
    const float length = glm::distance(points[i - 1], points[i]);
    // A stretch of no length is skipped here, before the division by length. The tile length must
    // be above zero for the loop to end.
    for (float done = 0; done < length; done += _tileLength) {
      const Vec2 along = (points[i] - points[i - 1]) / length;
      const Vec2 side = Vec2(-along.y, along.x) * (_width / 2);
      // The last tile is cropped, not squeezed: a stretch of 2.5 with tiles of 1 ends in half a
      // tile showing half the sprite.
      const float tile = std::min(_tileLength, length - done);
      const Vec2 from = points[i - 1] + along * done;
      const Vec2 to = from + along * tile;
      const float right = Lerp(kInset, 1 - kInset, tile / _tileLength);
      const auto first = static_cast<uint32_t>(vertices.size());
      for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
      vertices.insert(
          vertices.end(),
          {{from + side, {kInset, 0}}, {from - side, {kInset, 1}}, {to + side, {right, 0}}, {to - side, {right, 1}}});
    }
  }
  if (sprite && !indices.empty()) list.AddMesh(vertices, indices, {.sprite = sprite, .color = color});
}

}  // namespace belay::gameplay
