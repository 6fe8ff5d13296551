/*
 * Turns a file number into a finished level. MakeLevel seeds a generator and gets a plan, then
 * either lays the ropes of a lesson or draws tangles until one has a solution that is long enough
 * and survives unsteady replays. Describe then colours the accepted table and writes it out, with
 * a time limit that depends on the length of the solution. All of them draw from the one
 * generator, so a draw added or moved changes the levels.
 */
#include "level_generator/level_maker.h"

#include <map>

#include "level_generator/search.h"
#include "level_generator/tangle.h"

namespace belay::levels {
namespace {

using namespace gameplay;

constexpr uint64_t kSeed = 2026;
constexpr int kTanglesPerBatch = 8;

// Levels whose first draw failed when played in the game itself, with the draw to take instead.
constexpr std::pair<int, int> kRedraws[] = {{1000068, 1}, {2000054, 1}};

// The first three levels are drawn by hand, to go with the tutorial's steps in assets/data/TutorialData.
struct Lesson {
  std::vector<TableRope> ropes;
  std::vector<Move> solution;
};

// A move names an end as twice the rope's index, plus one for the flag: end 2 is the climber of
// the second rope. No search checks these solutions, so ropes and moves must be changed together.
std::optional<Lesson> LessonFor(int fileNumber) {
  const auto rope = [](CellPair climber, CellPair flag) { return TableRope{.ends = {climber, flag}, .lengthId = 0}; };
  switch (fileNumber) {
    case 1: return Lesson{{rope({3, 4}, {1, 0}), rope({2, 4}, {4, 0})}, {{0, {1, 4}}}};
    case 2:
      return Lesson{{rope({3, 2}, {0, 0}), rope({1, 3}, {4, 4}), rope({2, 4}, {2, 0})}, {{0, {1, 2}}, {2, {3, 3}}}};
    case 3:
      return Lesson{{rope({1, 1}, {0, 4}), rope({3, 3}, {4, 0}), rope({4, 2}, {0, 2})}, {{0, {1, 3}}, {2, {3, 1}}}};
    default: return std::nullopt;
  }
}

// Each rope takes the colour least used among those it comes near, and after that on the whole board.
std::vector<MaterialType> ChooseColors(const Table& table, Random& random) {
  std::vector<MaterialType> palette = EnumValues<MaterialType>();
  // Gray stays last, as it shows least against the rock.
  std::span bright = std::span(palette).first(palette.size() - 1);
  random.Shuffle(bright);

  std::vector<MaterialType> colors;
  for (int rope : table.RopesLeft()) {
    // An earlier rope of the same colour costs 10 when near and 1 when not, so a colour on three
    // distant ropes beats one on a single near rope. Ties go to the first in the shuffled palette.
    // Colours are looked up by rope index, so no rope may be cleared yet.
    colors.push_back(std::ranges::min(palette, {}, [&](MaterialType color) {
      int clash = 0;
      for (int other = 0; other < rope; ++other) {
        if (colors[other] == color) clash += AnyParticlesWithin(table.Shape(rope), table.Shape(other), 4, 10) ? 10 : 1;
      }
      return clash;
    }));
  }
  return colors;
}

MadeLevel Describe(const Plan& plan, const Table& table, std::vector<Move> solution, Random& random) {
  // Adding zero turns a negative zero, as from -0.001, into a plain one.
  const auto rounded = [](float value) { return std::round(value * 100) / 100 + 0.0f; };
  const Vec2 middle = CellOffset({plan.width - 1, plan.height - 1}) / 2.0f;
  LevelDataV2 data{.height = plan.height,
                   .width = plan.width,
                   .validCells = plan.cells,
                   .enviromentIndex = plan.environment,
                   .environmentPd = PositionData{middle.x, middle.y, 0},
                   .levelTime = static_cast<float>(TimeLimit(plan, static_cast<int>(solution.size())))};

  const std::vector<MaterialType> colors = ChooseColors(table, random);
  for (int index : table.RopesLeft()) {
    const auto& [ends, lengthId, isDoubleClimber, isCleared] = table.Ropes()[index];
    std::vector<PositionData> particles;
    for (Vec3 p : table.Shape(index)) particles.push_back({rounded(p.x), rounded(p.y), rounded(p.z)});
    particles.pop_back();
    data.ropeElementsDatas.push_back({ends[0].Item1, ends[0].Item2, ends[1].Item1, ends[1].Item2, lengthId, particles,
                                      isDoubleClimber, colors[index]});
  }
  return {std::move(data), std::move(solution), table.CrossingCount(), table.HookCount()};
}

}  // namespace

MadeLevel MakeLevel(int fileNumber) {
  const auto redraw = std::ranges::find(kRedraws, fileNumber, &std::pair<int, int>::first);
  // The file number fills the low half of the seed and the redraw shifts the high half, so a new
  // draw for one level leaves the others as they were.
  Random random((kSeed + (redraw != std::end(kRedraws) ? redraw->second : 0)) << 32 |
                static_cast<uint32_t>(fileNumber));
  Plan plan = PlanFor(fileNumber);

  if (const std::optional<Lesson> lesson = LessonFor(fileNumber)) {
    plan.width = plan.height = 5;
    plan.cells.clear();
    Table table = LayRopes({}, lesson->ropes, 0, random);
    table.ComeToRest();
    return Describe(plan, table, lesson->solution, random);
  }

  // Of a batch of tangles, the clearest that can be solved.
  for (;;) {
    std::vector<Table> tangles;
    while (std::ssize(tangles) < kTanglesPerBatch) {
      if (std::optional<Table> table = MakeTangle(plan, random)) tangles.push_back(std::move(*table));
    }
    std::ranges::stable_sort(tangles, {}, Clutter);
    // Only the better half of a batch is searched. If it yields nothing, the generator runs on and
    // the next batch differs.
    for (const Table& table : std::span(tangles).first(kTanglesPerBatch / 2)) {
      const auto solution = FindSolution(table);
      // At least two moves for every three ropes: 9 ropes need 6 moves.
      const bool isWorthPlaying = solution && 3 * std::ssize(*solution) >= 2 * plan.ropes;
      if (isWorthPlaying && IsForgiving(table, *solution, random)) return Describe(plan, table, *solution, random);
    }
  }
}

}  // namespace belay::levels
