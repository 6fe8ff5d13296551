#pragma once

#include <span>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "gameplay/board/rope_renderer.h"

namespace belay::test {

// Of those pictures, named, the one that the list draws last over that point, in the engine's pixels; "nothing" where
// it draws none of them there. Of each picture only that share of its height counts, about its middle: a rope's picture
// holds a soft halo above and below the rope.
inline std::string DrawnOnTopAt(const DrawList& list, Vec2 at,
                                std::span<const std::pair<const Sprite*, std::string>> pictures, float height = 1) {
  const auto& corners = list.Vertices();
  const auto side = [&](uint32_t a, uint32_t b) {
    const Vec2 edge = corners[b].position - corners[a].position;
    const Vec2 to = at - corners[a].position;
    return edge.x * to.y - edge.y * to.x;
  };
  for (size_t i = list.Indices().size(); i >= 3; i -= 3) {
    const uint32_t* triangle = &list.Indices()[i - 3];
    const float sides[] = {side(triangle[0], triangle[1]), side(triangle[1], triangle[2]),
                           side(triangle[2], triangle[0])};
    if (!std::ranges::all_of(sides, [](float s) { return s >= 0; }) &&
        !std::ranges::all_of(sides, [](float s) { return s <= 0; })) {
      continue;
    }
    const auto& corner = corners[triangle[0]];
    const float area = sides[0] + sides[1] + sides[2];
    const Vec2 uvAt =
        std::abs(area) < 1e-9f
            ? corner.uv
            : (sides[1] * corner.uv + sides[2] * corners[triangle[1]].uv + sides[0] * corners[triangle[2]].uv) / area;
    for (const auto& [sprite, name] : pictures) {
      // A picture's rows may run downwards on its page.
      const Rect uv =
          sprite ? Rect{glm::min(sprite->uv.min, sprite->uv.max), glm::max(sprite->uv.min, sprite->uv.max)} : Rect{};
      if (!sprite || list.Pages()[corner.page] != sprite->page || !uv.Grown(Vec2(1e-4f)).Contains(corner.uv)) continue;
      const float across = (uvAt.y - uv.min.y) / std::max(uv.max.y - uv.min.y, 1e-9f);
      if (std::abs(2 * across - 1) <= height) return name;
    }
  }
  return "nothing";
}

// Where the drawn centre lines of two strands cross.
inline std::vector<Vec2> DrawnCrossings(const std::vector<gameplay::RopeRenderer::Stretch>& first,
                                        const std::vector<gameplay::RopeRenderer::Stretch>& second) {
  std::vector<Vec2> points;
  for (const auto& a : first) {
    for (const auto& b : second) {
      const Vec2 alongA = Vec2(a.to - a.from);
      const Vec2 alongB = Vec2(b.to - b.from);
      const float sine = alongA.x * alongB.y - alongA.y * alongB.x;
      if (std::abs(sine) < 1e-9f) continue;
      const Vec2 gap = Vec2(b.from - a.from);
      const float t = (gap.x * alongB.y - gap.y * alongB.x) / sine;
      const float u = (gap.x * alongA.y - gap.y * alongA.x) / sine;
      if (t >= 0 && t < 1 && u >= 0 && u < 1) points.push_back(Vec2(a.from) + t * alongA);
    }
  }
  return points;
}

}  // namespace belay::test
