#pragma once

#include <algorithm>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/rope/rope_solver.h"

namespace belay::test {

// Ropes between the pegs of a 5 by 7 grid, and a hand that carries their ends about.
class RopeRig {
 public:
  static constexpr float kCarryZ = -6;

  explicit RopeRig(unsigned seed = 1) : _random(seed) {}

  // Lowers a new rope onto whatever lies there.
  RopeId Lay(glm::vec2 from, glm::vec2 to, int elementCount = 21) {
    const RopeId id = solver.AddRope({{from, kCarryZ}, {to, kCarryZ}, static_cast<float>(elementCount), elementCount});
    ropes.push_back(id);
    _pegs.insert(_pegs.end(), {from, to});
    solver.MoveEnd(id, RopeEnd::First, {from, 0});
    solver.MoveEnd(id, RopeEnd::Last, {to, 0});
    Run(30);
    return id;
  }

  void LayAtRandom(int count) {
    for (int i = 0; i < count; ++i) {
      const glm::vec2 from = FreePeg();
      glm::vec2 to = FreePeg();
      while (to == from) to = FreePeg();
      Lay(from, to, glm::distance(from, to) > 21 ? 28 : 14 + 7 * Below(3));
    }
  }

  // Lifts an end, carries it over in `frames` (1 is a flick) and puts it down.
  void Carry(RopeId id, RopeEnd end, glm::vec2 to, int frames = 15) {
    glm::vec2& peg = _pegs[2 * static_cast<size_t>(id) + static_cast<size_t>(end)];
    for (int frame = 0; frame <= frames; ++frame) {
      solver.MoveEnd(id, end, {glm::mix(peg, to, static_cast<float>(frame) / frames), kCarryZ});
      Run(1);
    }
    peg = to;
    solver.MoveEnd(id, end, {to, 0});
  }

  // As the game does, takes back a move that leaves a rope overstretched.
  void CarryAtRandom() {
    const RopeId id = ropes[Below(ropes.size())];
    const int end = Below(2);
    const glm::vec2 from = _pegs[2 * static_cast<size_t>(id) + end];
    const glm::vec2 anchor = _pegs[2 * static_cast<size_t>(id) + 1 - end];
    glm::vec2 to = FreePeg();
    while (glm::distance(to, anchor) > 1.25f * solver.RestLength(id)) to = FreePeg();
    Carry(id, static_cast<RopeEnd>(end), to, Below(3) == 0 ? 1 : 2 + Below(20));
    Run(12 + Below(8));
    if (std::ranges::none_of(ropes,
                             [&](RopeId rope) { return solver.Length(rope) > 1.25f * solver.RestLength(rope); })) {
      return;
    }
    Carry(id, static_cast<RopeEnd>(end), from, 10);
    Run(5);
  }

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) solver.Step(afterSubstep);
  }

  // Returns the frames it took.
  int Settle() {
    int frames = 0;
    for (; !solver.IsAsleep(); ++frames) Run(1);
    return frames;
  }

  std::vector<RopeCrossing> Crossings(RopeId first, RopeId second) const {
    std::vector<RopeCrossing> crossings;
    FindCrossings(solver.Shape(first), solver.Shape(second), crossings);
    return crossings;
  }

  RopeSolver solver;
  std::vector<RopeId> ropes;
  std::function<void()> afterSubstep;

 private:
  int Below(size_t bound) { return _random.Range(0, static_cast<int>(bound)); }

  glm::vec2 FreePeg() {
    while (true) {
      const int cell = Below(35);
      const glm::vec2 peg(cell % 5 * 5, cell / 5 * 5);
      if (std::ranges::find(_pegs, peg) == _pegs.end()) return peg;
    }
  }

  Random _random;
  std::vector<glm::vec2> _pegs;
};

// For each two ropes, sums the turns of the crossings where the first is on top, and of those where the second is.
// Sliding changes neither sum. They change only when a rope passes through the other, or when a crossing comes or goes
// at an end; and there, an end that is pinned to the board must be the one beneath.
class PassThroughDetector {
 public:
  explicit PassThroughDetector(RopeRig& rig) : _rig(rig) {
    rig.afterSubstep = [this] { Look(); };
  }

  int passThroughs = 0;

 private:
  struct Sums {
    int over = 0;
    int under = 0;
    bool isAtAnEnd = false;
  };

  void Look() {
    const std::vector<RopeId>& ropes = _rig.ropes;
    size_t pair = 0;
    for (size_t second = 0; second < ropes.size(); ++second) {
      for (size_t first = 0; first < second; ++first, ++pair) {
        const Sums now = Measure(_rig.solver.Shape(ropes[first]), _rig.solver.Shape(ropes[second]));
        if (pair == _sums.size()) _sums.push_back(now);
        const Sums before = std::exchange(_sums[pair], now);
        const bool swappedSides = (now.over - before.over) * (now.under - before.under) < 0;
        // Two ends can each gain or lose a crossing in one substep, which looks the same.
        if (swappedSides && !(before.isAtAnEnd && now.isAtAnEnd)) ++passThroughs;
      }
    }
  }

  Sums Measure(RopeShape first, RopeShape second) {
    FindCrossings(first, second, _crossings);
    Sums sums;
    for (const RopeCrossing& crossing : _crossings) {
      (crossing.firstOnTop ? sums.over : sums.under) += crossing.turn;
      const auto isAt = [&](glm::vec2 end) { return glm::distance(end, crossing.point) < 2 * RopeSolver::kMaxTravel; };
      sums.isAtAnEnd |= isAt(first.front()) || isAt(first.back()) || isAt(second.front()) || isAt(second.back());
      const RopeShape top = crossing.firstOnTop ? first : second;
      const float along = crossing.firstOnTop ? crossing.alongFirst : crossing.alongSecond;
      const bool underPinnedEnd =
          (along < 0.1f && top.front().z == 0) || (along > top.size() - 1.1f && top.back().z == 0);
      passThroughs += underPinnedEnd;
    }
    return sums;
  }

  const RopeRig& _rig;
  std::vector<RopeCrossing> _crossings;
  std::vector<Sums> _sums;
};

}  // namespace belay::test
