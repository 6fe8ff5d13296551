/*
 * Turns a plan into a tangled board at rest, or into nothing when the try fails. Straight ropes
 * are first annealed between cells, then laid with one on top at each crossing and left to settle,
 * and after that single ends are carried until enough pairs are hooked. The same survey scores the
 * straight lines and the settled ropes, so both stages pull towards little clutter. All chance
 * comes from the caller's random source, so another try with it can turn out differently.
 */
#include "level_generator/tangle.h"

#include <numeric>

namespace belay::levels {
namespace {

using namespace gameplay;

// A rope nearer than this to the middle of the figure on another's end runs behind it.
constexpr float kFigureClearance = 2.4f;
constexpr Vec2 kFigureMiddle{0, 0.7f};
constexpr float kShortestSpan = 2 * kSlotOffset;

std::array<Vec3, 2> LineOf(const TableRope& rope) {
  return {Vec3(CellOffset(rope.ends[0]), 0), Vec3(CellOffset(rope.ends[1]), 0)};
}

// What makes ropes hard to tell apart, and what splits the puzzle up.
struct Survey {
  int crossings = 0;
  float clutter = 0;
  int looseRopes = 0;
  // Heaps that do not touch one another.
  int heaps = 0;
};

Survey SurveyOf(const std::vector<RopeShape>& shapes) {
  Survey survey;
  std::vector<Vec2> points;
  std::vector<size_t> heapOf(shapes.size());
  // Each rope starts as a heap of its own, labelled by its index.
  std::iota(heapOf.begin(), heapOf.end(), 0);
  std::vector<RopeCrossing> crossings;
  for (size_t first = 0; first < shapes.size(); ++first) {
    for (size_t second = 0; second < shapes.size(); ++second) {
      if (first == second) continue;
      for (Vec2 end : {shapes[second].front(), shapes[second].back()}) {
        // Needs both orders of a pair, as either rope may run behind the other's ends. A rope 1.9
        // from a figure's middle adds 0.5, one at 2.4 or more adds nothing.
        survey.clutter += std::max(kFigureClearance - DistanceToRope(shapes[first], end + kFigureMiddle), 0.0f);
      }
      if (first > second) continue;
      FindCrossings(shapes[first], shapes[second], crossings);
      // Compares with the points of earlier pairs, and this pair's own are added afterwards, so
      // the two crossings of a hook do not count against each other.
      for (Vec2 other : points) {
        for (const RopeCrossing& crossing : crossings)
          survey.clutter += std::max(1.6f - glm::distance(other, crossing.point), 0.0f);
      }
      for (const RopeCrossing& crossing : crossings) points.push_back(crossing.point);
      // The copies matter: replace takes its values by reference, and these lie in the list it
      // overwrites. With labels 0, 1, 0, 0, joining ropes 1 and 2 gives 1, 1, 1, 1; without the
      // copies the old value would change at rope 2 and rope 3 would keep its 0.
      if (!crossings.empty()) std::ranges::replace(heapOf, size_t{heapOf[second]}, size_t{heapOf[first]});
    }
  }
  survey.crossings = static_cast<int>(points.size());
  // Labels merged away have no ropes and do not count. Labels 0, 0, 2 make two heaps, one of them
  // a loose rope.
  for (size_t heap = 0; heap < shapes.size(); ++heap) {
    const auto ropes = std::ranges::count(heapOf, heap);
    survey.heaps += ropes > 0;
    survey.looseRopes += ropes == 1;
  }
  return survey;
}

Survey SurveyOf(const Table& table) {
  std::vector<RopeShape> shapes;
  for (int rope : table.RopesLeft()) shapes.push_back(table.Shape(rope));
  return SurveyOf(shapes);
}

// The first cells, two by two, are the ropes' ends.
float LayoutCost(const Plan& plan, const std::vector<CellPair>& cells) {
  std::vector<Vec3> ends;
  for (int i = 0; i < 2 * plan.ropes; ++i) ends.emplace_back(CellOffset(cells[i]), 0);
  std::vector<RopeShape> lines;
  float cost = 0;
  Rect spread{ends[0], ends[0]};
  for (int i = 0; i < plan.ropes; ++i) {
    // The lines are views into `ends`, which therefore has to be filled completely before the
    // first is taken.
    lines.push_back(RopeShape(ends).subspan(2 * i, 2));
    const float span = glm::distance(lines[i][0], lines[i][1]);
    // Costs nothing between the shortest span and the rest length of class 0, and rises by 1 for
    // each unit outside.
    cost += std::max(kShortestSpan - span, 0.0f) + std::max(span - RopeClassOf(0).restLength, 0.0f);
    for (Vec2 end : lines[i]) spread = {glm::min(spread.min, end), glm::max(spread.max, end)};
  }
  const Vec2 unused = CellOffset({plan.width - 1, plan.height - 1}) - spread.Size();
  // Two straight ropes cross at most once, so the second crossing of each planned hook is left for
  // AddHook: 14 crossings with 3 hooks aim at 11 here. A further heap costs as much as four
  // crossings too many or too few.
  const Survey survey = SurveyOf(lines);
  return cost + 0.15f * (unused.x + unused.y) + 2 * survey.clutter + 4 * survey.heaps +
         static_cast<float>(std::abs(survey.crossings - (plan.crossings - plan.hooks)));
}

// Anneals straight ropes towards the planned number of crossings with the least clutter.
std::vector<TableRope> ChooseRopes(const Plan& plan, Random& random) {
  constexpr int kSwaps = 6000;
  std::vector<CellPair> cells = plan.cells;
  random.Shuffle(cells);
  float cost = LayoutCost(plan, cells);
  for (int swap = 0; swap < kSwaps; ++swap) {
    // The first pick is a rope's end and the second may be any cell, so a swap either exchanges
    // two ends or moves one to an unused cell.
    CellPair& first = cells[random.Range(0, 2 * plan.ropes)];
    CellPair& second = cells[random.Range(0, static_cast<int>(cells.size()))];
    std::swap(first, second);
    const float next = LayoutCost(plan, cells);
    // Up to 3 at the start, up to 1.5 after half the swaps and close to 0 at the last, so worse
    // layouts pass less and less often. A refused swap is undone by swapping again.
    const float tolerance = 3 * random.Value() * (1 - static_cast<float>(swap) / kSwaps);
    next <= cost + tolerance ? void(cost = next) : std::swap(first, second);
  }

  std::vector<TableRope> ropes;
  for (int i = 0; i < plan.ropes; ++i) {
    TableRope rope{.ends = {cells[2 * i], cells[2 * i + 1]}, .isDoubleClimber = random.Chance(plan.doubleClimberShare)};
    // A span of 7 asks for a rest length of at least 9. The search goes from class 2 down towards
    // longer ropes and settles for class 0 if none fits.
    const float span = glm::distance(LineOf(rope)[0], LineOf(rope)[1]);
    // Mostly the shortest class that spans it with a little to spare.
    for (rope.lengthId = 2; rope.lengthId > 0 && RopeClassOf(rope.lengthId).restLength < span + 2;) --rope.lengthId;
    if (rope.lengthId > 0 && random.Chance(0.4f)) --rope.lengthId;
    ropes.push_back(rope);
  }
  return ropes;
}

// Of the moves that hook one more pair, makes the one that leaves the clearest picture.
bool AddHook(Table& table, Random& random) {
  constexpr int kHooksToCompare = 14;
  constexpr size_t kMostTries = 60;
  std::vector<Move> moves = table.PossibleMoves();
  random.Shuffle(moves);
  // Only an end that crosses a rope lying on its own can hook it.
  std::erase_if(moves, [&](const Move& move) {
    const int rope = move.end / 2;
    const std::array path{LineOf(table.Ropes()[rope])[move.end % 2], Vec3(CellOffset(move.to), 0)};
    std::vector<RopeCrossing> passed;
    return std::ranges::none_of(table.RopesLeft(), [&](int other) {
      // The rope must now lie under the other at their one crossing. Carrying its end across the
      // other once adds a crossing where it lies on top, and the two together make the hook.
      const std::vector<RopeCrossing> crossings = table.Crossings(rope, other);
      FindCrossings(path, table.Shape(other), passed);
      return crossings.size() == 1 && !crossings[0].firstOnTop && passed.size() == 1;
    });
  });
  // The moves were shuffled, so the cut leaves a random sample.
  moves.resize(std::min(moves.size(), kMostTries));

  const int hooksBefore = table.HookCount();
  std::optional<Table> best;
  int found = 0;
  for (const Move& move : moves) {
    // Each move is played on a copy, because a refused carry leaves its table disturbed.
    Table next = table;
    if (!next.Carry(move) || next.HookCount() <= hooksBefore || SurveyOf(next).looseRopes > 0) continue;
    if (!best || SurveyOf(next).clutter < SurveyOf(*best).clutter) best = std::move(next);
    if (++found == kHooksToCompare) break;
  }
  // Without a find the table stays as it was.
  if (best) table = std::move(*best);
  return found > 0;
}

}  // namespace

Table LayRopes(const std::vector<CellPair>& cells, const std::vector<TableRope>& ropes, float weave, Random& random) {
  std::vector<std::vector<Vec2>> bridges(ropes.size());
  std::vector<RopeCrossing> crossings;
  for (size_t first = 0; first < ropes.size(); ++first) {
    for (size_t second = first + 1; second < ropes.size(); ++second) {
      FindCrossings(LineOf(ropes[first]), LineOf(ropes[second]), crossings);
      // The chosen rope gets a bridge at that point and passes over the other.
      if (!crossings.empty()) bridges[random.Chance(weave) ? second : first].push_back(crossings[0].point);
    }
  }

  Table table(cells);
  for (size_t i = 0; i < ropes.size(); ++i) {
    table.AddRope(ropes[i], [&](Vec2 point) {
      float height = 0;
      // A bridge is 1.2 high within 0.6 of the crossing and slopes to 0 at 1.8; a point 1.0 away
      // is lifted 0.8. Taking the greatest height keeps neighbouring bridges from adding up.
      for (Vec2 bridge : bridges[i]) height = std::max(height, std::min(1.8f - glm::distance(point, bridge), 1.2f));
      return height;
    });
  }
  return table;
}

float Clutter(const Table& table) { return SurveyOf(table).clutter; }

std::optional<Table> MakeTangle(const Plan& plan, Random& random) {
  Table table = LayRopes(plan.cells, ChooseRopes(plan, random), plan.weave, random);
  table.ComeToRest();
  // Each successful AddHook raises the count by at least one, so the loop ends.
  while (table.HookCount() < plan.hooks) {
    if (!AddHook(table, random)) return std::nullopt;
  }
  if (!table.ComeToRest()) return std::nullopt;

  // Measured afresh, since the last rest may have shifted crossings or undone a hook. Up to 9
  // ropes must form a single heap, and 10 to 19 may form two.
  const Survey survey = SurveyOf(table);
  const bool fits = survey.looseRopes == 0 && survey.heaps <= 1 + plan.ropes / 10 &&
                    survey.crossings >= plan.crossings - 2 && table.HookCount() >= plan.hooks &&
                    table.GreatestStrain() < 1.05f;
  return fits ? std::optional(table) : std::nullopt;
}

}  // namespace belay::levels
