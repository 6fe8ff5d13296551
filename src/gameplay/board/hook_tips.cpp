#include "gameplay/board/hook_tips.h"

#include <algorithm>
#include <optional>

#include "engine/rope/rope_geometry.h"
#include "gameplay/board/rope_picture.h"

namespace belay::gameplay {

const std::vector<HookTips::Ends>& HookTips::Find(std::span<const RopeLayering::Piece> pieces,
                                                  const RopeLayering& layering,
                                                  std::span<const uint32_t> placeInOrder) {
  _ends.assign(pieces.size(), {});
  for (const auto& [under, over] : layering.Edges()) {
    for (const int end : {0, 1}) {
      // The pieces come strand by strand, and along each; the end is raw where the piece beneath lies over the next,
      // and so is drawn after it.
      const uint32_t next = end == 0 ? over - 1 : over + 1;
      if (next >= pieces.size() || placeInOrder[next] > placeInOrder[under] ||
          pieces[next].strand != pieces[over].strand || pieces[under].strand == pieces[over].strand ||
          std::ranges::find(layering.Over(next), under) == layering.Over(next).end()) {
        continue;
      }
      const std::optional<Met> met = Meet(pieces[over], end, pieces[under]);
      if (!met) continue;
      // Of all the pieces beneath that it meets there, from the first to the last.
      Met& all = _ends[over][end];
      all = all == Met(0) ? *met : Met(std::min(all.x, met->x), std::max(all.y, met->y));
    }
  }
  return _ends;
}

// Along the rib at that end, from the centre line towards the left: where it runs over the piece beneath, between its
// ends, and within its outline; and within its own outline.
std::optional<HookTips::Met> HookTips::Meet(const RopeLayering::Piece& top, int end,
                                            const RopeLayering::Piece& beneath) {
  const Vec2 along = Vec2(beneath.to - beneath.from);
  const Vec2 topAlong = Vec2(top.to - top.from);
  const float length = glm::dot(along, along);
  if (length < 1e-12f || glm::dot(topAlong, topAlong) < 1e-12f) return std::nullopt;
  const Vec2 at = Vec2(end == 0 ? top.from : top.to);
  const Vec2 across = Vec2(-topAlong.y, topAlong.x) / glm::length(topAlong);
  const float outline = rope_picture::kOutlineShare * beneath.reach;
  const float own = rope_picture::kOutlineShare * top.reach;
  Met met(-own, own);
  const auto within = [&](float start, float step, float low, float high) {
    if (std::abs(step) < 1e-6f) {
      if (start < low || start > high) met = Met(1, 0);
      return;
    }
    const float first = (low - start) / step;
    const float last = (high - start) / step;
    met = Met(std::max(met.x, std::min(first, last)), std::min(met.y, std::max(first, last)));
  };
  const Vec2 normal = Vec2(-along.y, along.x) / std::sqrt(length);
  within(glm::dot(at - Vec2(beneath.from), along) / length, glm::dot(across, along) / length, 0, 1);
  within(glm::dot(at - Vec2(beneath.from), normal), glm::dot(across, normal), -outline, outline);
  if (met.x >= met.y) return std::nullopt;
  return met;
}

}  // namespace belay::gameplay
