#pragma once

#include <numeric>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace belay::gameplay {

// Things listed bucket by bucket, as a counting sort lists them: how many fall in each bucket, where each bucket's
// things begin, and then the things in their buckets, each bucket in the order that its things came.
template <typename Thing>
class Buckets {
 public:
  // `each(put)` calls `put(bucket, thing)` for every thing, the same each time: once to count them, once to list them.
  template <typename Each>
  void Fill(size_t buckets, const Each& each) {
    _start.assign(buckets + 1, 0);
    each([&](size_t bucket, const Thing&) { ++_start[bucket + 1]; });
    std::partial_sum(_start.begin(), _start.end(), _start.begin());
    _filled.assign(_start.begin(), _start.end() - 1);
    _things.resize(_start.back());
    each([&](size_t bucket, const Thing& thing) { _things[_filled[bucket]++] = thing; });
  }

  size_t Count() const { return _start.empty() ? 0 : _start.size() - 1; }
  // Where the bucket's things begin among all, and where those of the last end.
  uint32_t Start(size_t bucket) const { return _start[bucket]; }
  std::span<const Thing> operator[](size_t bucket) const {
    return std::span(_things).subspan(_start[bucket], _start[bucket + 1] - _start[bucket]);
  }
  const std::vector<Thing>& All() const { return _things; }

 private:
  std::vector<uint32_t> _start;
  std::vector<uint32_t> _filled;
  std::vector<Thing> _things;
};

// Equal squares over a box, numbered row by row; a point beyond the box falls in the square nearest to it.
struct SquareGrid {
  Vec2 corner{};
  float side = 1;
  glm::ivec2 size{0};

  static SquareGrid Over(const Rect& box, float side) {
    return {box.min, side, glm::ivec2((box.max - box.min) / side) + 1};
  }
  size_t Count() const { return static_cast<size_t>(size.x * size.y); }
  glm::ivec2 SquareAt(Vec2 point) const {
    return glm::clamp(glm::ivec2((point - corner) / side), glm::ivec2(0), size - 1);
  }
  size_t Number(glm::ivec2 square) const { return static_cast<size_t>(square.y * size.x + square.x); }
  size_t NumberAt(Vec2 point) const { return Number(SquareAt(point)); }
};

}  // namespace belay::gameplay
