/*
 * Solves a table greedily by simulation, and tests how well a solution stands up to inexact play.
 * For each step FindSolution has PromisingMoves rank the moves by a cheap estimate, carries out
 * the first few on copies of the table and keeps the copy with the least disorder. It never takes
 * a step back, so a failure means that this walk got stuck, not that the table can't be solved.
 */
#include "level_generator/search.h"

#include <set>

namespace belay::levels {
namespace {

using namespace gameplay;

constexpr int kMovesToTry = 6;
constexpr int kMostMovesWithoutGain = 3;
constexpr int kUnsteadyReplays = 3;

// Ropes count as well as crossings, so clearing a rope is a gain even if no crossing goes with it.
float Disorder(const Table& table) { return static_cast<float>(table.CrossingCount() + table.RopesLeft().size()); }

// A lifted end comes off all that it lies on, back to where the rope first runs under another.
struct LooseTail {
  Vec2 heldAt;
  int heldBy = -1;
  int crossingsFreed = 0;
};

// Walks the crossings from the lifted end inwards. If the rope lies over, over and then under, two
// crossings are freed and the third holds it. If it never runs under, it is loose up to its other
// end and heldBy stays -1.
LooseTail TailOf(const Table& table, int end) {
  const int rope = end / 2;
  std::vector<std::pair<RopeCrossing, int>> met;
  for (int other : table.RopesLeft()) {
    for (const RopeCrossing& crossing : table.Crossings(rope, other)) met.emplace_back(crossing, other);
  }
  std::ranges::stable_sort(
      met, {}, [&](const auto& each) { return end % 2 == 0 ? each.first.alongFirst : -each.first.alongFirst; });

  LooseTail tail{.heldAt = CellOffset(table.Ropes()[rope].ends[1 - end % 2])};
  for (const auto& [crossing, other] : met) {
    if (!crossing.firstOnTop) return {crossing.point, other, tail.crossingsFreed};
    ++tail.crossingsFreed;
  }
  return tail;
}

// A cheap guess at the change in disorder, to choose which moves are worth simulating.
float Estimate(const Table& table, const Move& move, const LooseTail& tail) {
  const Vec2 slot = CellOffset(move.to);
  const Vec2 farEnd = CellOffset(table.Ropes()[move.end / 2].ends[1 - move.end % 2]);
  const std::array newTail{Vec3(tail.heldAt, 0), Vec3(slot, 0)};
  // Lower is better. Freeing three crossings, ending 10 away from the holding point and making one
  // new crossing gives 0.2 - 3 + 1 = -1.8.
  float change = 0.02f * glm::distance(slot, tail.heldAt) - static_cast<float>(tail.crossingsFreed);
  std::vector<RopeCrossing> crossings;
  for (int other : table.RopesLeft()) {
    if (other == move.end / 2) continue;
    const RopeShape shape = table.Shape(other);
    // Taken back across the rope that holds it, the end hooks that rope.
    FindCrossings(other == tail.heldBy ? std::array{Vec3(farEnd, 0), Vec3(slot, 0)} : newTail, shape, crossings);
    change += other == tail.heldBy ? static_cast<float>(crossings.empty()) : static_cast<float>(crossings.size());
    const float gap = std::min(
        {DistanceToRope(shape, slot), DistanceToRope(newTail, shape.front()), DistanceToRope(newTail, shape.back())});
    if (gap < 1.9f) change += 0.7f;
  }
  return change;
}

std::vector<Move> PromisingMoves(const Table& table) {
  std::vector<LooseTail> tails(2 * table.Ropes().size());
  for (int rope : table.RopesLeft()) {
    for (int end : {2 * rope, 2 * rope + 1}) tails[end] = TailOf(table, end);
  }
  std::vector<std::pair<float, Move>> ranked;
  for (const Move& move : table.PossibleMoves()) ranked.emplace_back(Estimate(table, move, tails[move.end]), move);
  std::ranges::stable_sort(ranked, {}, [](const auto& each) { return each.first; });

  // Two slots at most for one end, so that the tries are of different things.
  std::vector<Move> moves;
  for (const auto& [estimate, move] : ranked) {
    if (std::ranges::count(moves, move.end, &Move::end) < 2) moves.push_back(move);
  }
  return moves;
}

}  // namespace

std::optional<std::vector<Move>> FindSolution(Table table) {
  std::vector<Move> solution;
  std::set<std::pair<int, CellPair>> visited;
  float leastDisorder = Disorder(table);
  // Progress means falling below the least disorder so far, not just below the last step. Four
  // moves in a row without that give up, unless the fourth solves the table.
  for (int movesWithoutGain = 0; !table.IsSolved(); ++movesWithoutGain) {
    if (movesWithoutGain > kMostMovesWithoutGain) return std::nullopt;

    std::optional<std::pair<Table, Move>> best;
    int tried = 0;
    for (const Move& move : PromisingMoves(table)) {
      // An end may not return to a slot it has left, which keeps the walk from going in circles.
      if (visited.contains({move.end, move.to})) continue;
      Table next = table;
      if (next.Carry(move)) {
        next.ClearFreeRopes();
        // The best try is kept even when it is worse than the present table, so the walk can make
        // room before it gains.
        if (!best || Disorder(next) < Disorder(best->first)) best.emplace(std::move(next), move);
      }
      const bool gains = best && Disorder(best->first) < Disorder(table);
      // Three tries are enough once one of them gains, otherwise up to twelve are made. Moves that
      // can't be carried out count too.
      if (++tried >= (gains ? kMovesToTry / 2 : 2 * kMovesToTry)) break;
    }
    if (!best) return std::nullopt;

    const Move move = best->second;
    // Must come before the table is replaced, as it records the slot the end is leaving.
    visited.emplace(move.end, table.Ropes()[move.end / 2].ends[move.end % 2]);
    solution.push_back(move);
    table = std::move(best->first);
    if (Disorder(table) < leastDisorder) {
      leastDisorder = Disorder(table);
      // The loop's increment brings this back to 0.
      movesWithoutGain = -1;
    }
  }
  return solution;
}

bool IsForgiving(const Table& start, const std::vector<Move>& solution, Random& random) {
  for (int replay = 0; replay < kUnsteadyReplays; ++replay) {
    Table table = start;
    for (const Move& move : solution) {
      // In an unsteady replay a rope may come free earlier than in the solution, and its remaining
      // moves are then skipped.
      if (table.Ropes()[move.end / 2].isCleared) continue;
      // A rope may also come free later, and still hold the slot this move needs.
      if (!table.IsFree(move.to) || !table.Carry(move, &random)) return false;
      table.ClearFreeRopes();
    }
    if (!table.IsSolved()) return false;
  }
  return true;
}

}  // namespace belay::levels
