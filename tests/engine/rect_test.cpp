#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace belay::test {
namespace {

TEST(Rects, TouchWhereverTheyShareAPointEvenWithNoWidth) {
  const Rect square{{0, 0}, {2, 2}};
  const struct {
    Rect other;
    bool touches;
  } cases[] = {
      {{{1, 1}, {3, 3}}, true},      // overlapping
      {{{2, 0}, {4, 2}}, true},      // edge to edge
      {{{2, 2}, {3, 3}}, true},      // corner to corner
      {{{1, -1}, {1, 3}}, true},     // no width, across it
      {{{2, 0.5f}, {2, 1}}, true},   // no width, on its edge
      {{{2.1f, 0}, {3, 2}}, false},  // beside it
      {{{0, 3}, {2, 4}}, false},     // above it
  };
  for (const auto& [other, touches] : cases) {
    EXPECT_EQ(square.Touches(other), touches) << other.min.x << "," << other.min.y;
    EXPECT_EQ(other.Touches(square), touches) << other.min.x << "," << other.min.y;
  }
}

}  // namespace
}  // namespace belay::test
