#pragma once

#include <optional>

#include "engine/core/random.h"
#include "gameplay/board/board_rules.h"
#include "level_generator/plan.h"

namespace belay::levels {

struct TableRope {
  // The climber's cell, then the flag's.
  std::array<CellPair, 2> ends;
  int lengthId = 1;
  bool isDoubleClimber = false;
  bool isCleared = false;
};

// Ends are numbered as on the board: twice the rope's index, and one more for the far end.
struct Move {
  int end;
  CellPair to;
};

// The board without its scene: the game's solver and rules in a value that a search can copy.
class Table {
 public:
  explicit Table(std::vector<CellPair> cells) : _cells(std::move(cells)) {}

  // Straight between its cells, as high above the wall as `heightAt` says for each point.
  void AddRope(const TableRope& rope, const std::function<float(Vec2)>& heightAt);
  // Until the ropes stay where they are however often they are woken. False if they never do.
  bool ComeToRest();

  // False when the game would refuse the move or come close to it. With a source of chance the hand is unsteady.
  bool Carry(const Move& move, Random* unsteadiness = nullptr);
  // Takes off every rope that is well clear of the others.
  void ClearFreeRopes();
  bool IsSolved() const;

  const std::vector<TableRope>& Ropes() const { return _ropes; }
  RopeShape Shape(int rope) const { return _solver.Shape(static_cast<RopeId>(rope)); }
  // The indices of those not cleared.
  std::vector<int> RopesLeft() const;
  std::vector<Move> PossibleMoves() const;
  bool IsFree(CellPair cell) const;
  std::vector<RopeCrossing> Crossings(int first, int second) const;
  int CrossingCount() const;
  // Pairs that cross twice running with each on top once: neither can be lifted off the other.
  int HookCount() const;
  float GreatestStrain() const;

 private:
  void Settle();

  std::vector<CellPair> _cells;
  std::vector<TableRope> _ropes;
  RopeSolver _solver;
};

}  // namespace belay::levels
