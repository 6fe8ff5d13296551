#include "gameplay/board/rope_layering.h"

#include <set>

#include "engine/rope/rope_geometry.h"

namespace belay::test {
namespace {

using gameplay::RopeLayering;
using Piece = RopeLayering::Piece;

// A strand through those points, cut into pieces a quarter of a unit long, a rope's width with its halo apart.
std::vector<Piece> Strand(int strand, std::initializer_list<Vec3> points) {
  constexpr float kLength = 0.25f;
  std::vector<Piece> pieces;
  float at = 0;
  for (auto point = points.begin(); point + 1 != points.end(); ++point) {
    const Vec3 from = point[0];
    const Vec3 to = point[1];
    const int count = std::max(1, static_cast<int>(std::round(glm::distance(Vec2(from), Vec2(to)) / kLength)));
    for (int i = 0; i < count; ++i) {
      const Vec3 start = Lerp(from, to, static_cast<float>(i) / count);
      const Vec3 end = Lerp(from, to, static_cast<float>(i + 1) / count);
      const float length = glm::distance(Vec2(start), Vec2(end));
      pieces.push_back({start, end, 0.88f, strand, at + length / 2});
      at += length;
    }
  }
  return pieces;
}

std::vector<Piece> Board(std::initializer_list<std::vector<Piece>> strands) {
  std::vector<Piece> pieces;
  for (const auto& strand : strands) pieces.insert(pieces.end(), strand.begin(), strand.end());
  return pieces;
}

// Of two pieces that overlap, the strand of the one drawn later, seen from where the nearest of them to that point
// lies: the strand drawn on top there.
int OnTopAt(std::span<const Piece> pieces, std::span<const uint32_t> order, Vec2 point) {
  std::vector<uint32_t> placeOf(order.size());
  for (uint32_t at = 0; at < order.size(); ++at) placeOf[order[at]] = at;
  int top = -1;
  uint32_t latest = 0;
  for (uint32_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const Vec2 nearest = Lerp(Vec2(piece.from), Vec2(piece.to), NearestFraction(piece.from, piece.to, point));
    if (glm::distance(nearest, point) > 0.5f) continue;
    if (top < 0 || placeOf[i] > latest) top = piece.strand, latest = placeOf[i];
  }
  return top;
}

// Up is -z: strand 0 lies on the wall, and at a height of 1 it lies a rope's thickness higher.
constexpr float kWall = -0.9f;
constexpr float kHigh = kWall - 1;

// The strand whose centre line lies higher where two cross lies on top there, whatever the heights elsewhere; a hook,
// where they cross twice, shows each on top at its own crossing.
TEST(RopeLayering, DrawsOnTopAtEachCrossingTheStrandThatLiesHigherThere) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<std::pair<Vec2, int>> tops;
  };
  const Case cases[] = {
      {"a plain crossing",
       Board({Strand(0, {{0, 0, kWall}, {6, 0, kWall}}), Strand(1, {{3, -3, kHigh}, {3, 3, kHigh}})}),
       {{{3, 0}, 1}}},
      {"the lower strand higher on the whole, but not where they cross",
       Board({Strand(0, {{0, 0, kHigh - 1},
                         {2, 0, kHigh - 1},
                         {2.75f, 0, kWall},
                         {3.25f, 0, kWall},
                         {4, 0, kHigh - 1},
                         {6, 0, kHigh - 1}}),
              Strand(1, {{3, -3, kHigh}, {3, 3, kHigh}})}),
       {{{3, 0}, 1}}},
      {"a hook: strand 1 over strand 0 at its first crossing and under it at its second",
       Board(
           {Strand(0, {{0, 0, kWall - 0.5f}, {8, 0, kWall - 0.5f}}),
            Strand(1, {{3, -3, kHigh}, {3, 1.2f, kHigh}, {4, 1.6f, kWall - 0.5f}, {5, 1.2f, kWall}, {5, -3, kWall}})}),
       {{{3, 0}, 1}, {{5, 0}, 0}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    RopeLayering layering;
    const std::vector<uint32_t> order = layering.Order(test.pieces);
    ASSERT_EQ(std::set(order.begin(), order.end()).size(), test.pieces.size());
    for (const auto& [point, top] : test.tops) EXPECT_EQ(OnTopAt(test.pieces, order, point), top) << point.x;
  }
}

// The order follows from the pieces alone: layering again only the strands that changed gives what layering all of them
// afresh gives, edge for edge.
TEST(RopeLayering, LayersAsAfreshWhenOnlySomeStrandsMoved) {
  const auto board = [](float shift) {
    return Board({Strand(0, {{0, 0, kWall}, {8, 0, kWall}}), Strand(1, {{2, -3, kHigh}, {2, 3, kHigh}}),
                  Strand(2, {{4 + shift, -3, kWall - 0.5f}, {4 + shift, 3, kWall - 0.5f}}),
                  Strand(3, {{0, 1, kHigh - 0.5f}, {8, 1.5f, kHigh - 0.5f}})});
  };
  RopeLayering kept;
  for (const float shift : {0.0f, 0.5f, 0.5f, 1.0f, -1.0f}) {
    SCOPED_TRACE(shift);
    const std::vector<Piece> pieces = board(shift);
    const std::vector<uint32_t> order = kept.Order(pieces);
    const std::set edges(kept.Edges().begin(), kept.Edges().end());
    RopeLayering fresh;
    EXPECT_EQ(fresh.Order(pieces), order);
    EXPECT_EQ(std::set(fresh.Edges().begin(), fresh.Edges().end()), edges);
    EXPECT_EQ(edges.size(), kept.Edges().size());
  }
}

}  // namespace
}  // namespace belay::test
