/*
 * Plays the game's rope rules on a board that can be copied, so that a move can be tried and
 * thrown away. Ropes go into the solver, an end is carried step by step while the strain is
 * watched, and ropes clear of the others are taken off. A rope's index in _ropes doubles as its id
 * in the solver, so a cleared rope is flagged and keeps its place instead of being erased. Shapes
 * and strain are read by way of RopesLeft, because a cleared rope is gone from the solver.
 */
#include "level_generator/table.h"

namespace belay::levels {
namespace {

using namespace gameplay;

// Margins inside the game's own limits, so that no solution hangs on the last bit of a rule.
constexpr float kSafeStrain = kStrainThresholdDragging - 0.08f;
constexpr float kWellClear = 1.55f;
constexpr float kLandingRoom = 1.1f;

constexpr int kCarryFrames = 12;
constexpr float kRestingDrift = 0.03f;

}  // namespace

void Table::AddRope(const TableRope& rope, const std::function<float(Vec2)>& heightAt) {
  const RopeClass ropeClass = RopeClassOf(rope.lengthId);
  const RopeId id = _solver.AddRope({Vec3(CellOffset(rope.ends[0]), 0), Vec3(CellOffset(rope.ends[1]), 0),
                                     ropeClass.restLength, ropeClass.elementCount});
  std::vector<Vec3> shape(_solver.Shape(id).begin(), _solver.Shape(id).end());
  // Z falls as a rope rises from the wall, hence the minus. The two end points are skipped and
  // stay at 0, in their slots.
  for (size_t i = 1; i + 1 < shape.size(); ++i) shape[i].z -= heightAt(shape[i]);
  _solver.SetShape(id, shape);
  _ropes.push_back(rope);
}

bool Table::ComeToRest() {
  constexpr int kMostWakings = 12;
  for (int waking = 0; waking < kMostWakings; ++waking) {
    const Table before = *this;
    // Handing each rope the shape it already has moves nothing but wakes the solver, so that
    // Settle has work to do again.
    for (int rope : RopesLeft()) _solver.SetShape(static_cast<RopeId>(rope), before.Shape(rope));
    Settle();

    float drift = 0;
    for (int rope : RopesLeft()) {
      for (size_t i = 0; i < Shape(rope).size(); ++i)
        drift = std::max(drift, glm::distance(Shape(rope)[i], before.Shape(rope)[i]));
    }
    // One round in which no point ends up 0.03 or more from where it began is enough. With no
    // ropes left the drift is 0 and the first round succeeds.
    if (drift < kRestingDrift) return true;
  }
  return false;
}

// Works on this table itself: after a false the end may still hang in mid-air, so a move that
// might fail belongs on a copy.
bool Table::Carry(const Move& move, Random* unsteadiness) {
  const auto id = static_cast<RopeId>(move.end / 2);
  const auto end = static_cast<RopeEnd>(move.end % 2);
  CellPair& cell = _ropes[move.end / 2].ends[move.end % 2];
  const Vec2 from = CellOffset(cell) + Vec2(kPickupOffset);
  const Vec2 to = CellOffset(move.to);
  const int frames = unsteadiness ? unsteadiness->Range(8, 40) : kCarryFrames;
  // The path turned by a quarter and scaled: a carry of 4 units with 0.15 swings out 0.6 halfway,
  // and the sine brings it back to 0 at both ends.
  const Vec2 bow = unsteadiness ? Vec2(from.y - to.y, to.x - from.x) * unsteadiness->Range(-0.15f, 0.15f) : Vec2(0);

  // The hand rests over the slot for a few frames before it lets go.
  for (int frame = 0; frame <= frames + 4; ++frame) {
    const float t = Clamp01(static_cast<float>(frame) / frames);
    _solver.MoveEnd(id, end, RopeAnchor({Lerp(from, to, t) + bow * std::sin(t * kPi), kPickupOffset.z}));
    _solver.Step();
    // Measures all the ropes left, as the one being dragged can pull others tight.
    if (GreatestStrain() > kSafeStrain) return false;
  }
  // An end put down on a rope wedges it aside, and which side is up to chance.
  for (int other : RopesLeft()) {
    if (other != move.end / 2 && DistanceToRope(Shape(other), to) < kLandingRoom) return false;
  }
  cell = move.to;
  _solver.MoveEnd(id, end, {to, 0});
  Settle();
  return GreatestStrain() <= kSafeStrain;
}

void Table::ClearFreeRopes() {
  const std::vector<int> left = RopesLeft();
  for (int rope : left) {
    const auto isNear = [&](int other) {
      return other != rope && AnyParticlesWithin(Shape(rope), Shape(other), kWellClear, 10);
    };
    // Flags are settled for the whole list before a rope leaves the solver, since later
    // comparisons still need the shapes of earlier ropes.
    _ropes[rope].isCleared = std::ranges::none_of(left, isNear);
  }
  for (int rope : left) {
    if (_ropes[rope].isCleared) _solver.RemoveRope(static_cast<RopeId>(rope));
  }
}

bool Table::IsSolved() const { return RopesLeft().empty(); }

std::vector<int> Table::RopesLeft() const {
  std::vector<int> left;
  for (int rope = 0; rope < std::ssize(_ropes); ++rope) {
    if (!_ropes[rope].isCleared) left.push_back(rope);
  }
  return left;
}

std::vector<Move> Table::PossibleMoves() const {
  std::vector<Move> moves;
  for (CellPair cell : _cells) {
    if (!IsFree(cell)) continue;
    for (int index : RopesLeft()) {
      const TableRope& rope = _ropes[index];
      for (int end = 0; end < (rope.isDoubleClimber ? 2 : 1); ++end) {
        const float span = glm::distance(CellOffset(cell), CellOffset(rope.ends[1 - end]));
        // A straight line is the least a rope has to span, so this drops hopeless moves; Carry may
        // still refuse one that passes.
        if (span < RopeClassOf(rope.lengthId).restLength * kSafeStrain) moves.push_back({2 * index + end, cell});
      }
    }
  }
  return moves;
}

// A flag's slot stays hidden when its rope has gone.
bool Table::IsFree(CellPair cell) const {
  return std::ranges::none_of(_ropes, [&](const TableRope& rope) {
    return (rope.ends[0] == cell && !rope.isCleared) ||
           (rope.ends[1] == cell && !(rope.isCleared && rope.isDoubleClimber));
  });
}

std::vector<RopeCrossing> Table::Crossings(int first, int second) const {
  std::vector<RopeCrossing> crossings;
  // A rope has no crossings with itself. AddHook counts on that when it goes through the ropes,
  // the moved one included.
  if (first != second) FindCrossings(Shape(first), Shape(second), crossings);
  return crossings;
}

int Table::CrossingCount() const {
  size_t count = 0;
  for (int first : RopesLeft()) {
    for (int second : RopesLeft()) count += first < second ? Crossings(first, second).size() : 0;
  }
  return static_cast<int>(count);
}

int Table::HookCount() const {
  int count = 0;
  for (int first : RopesLeft()) {
    for (int second : RopesLeft()) {
      if (first >= second) continue;
      const std::vector<RopeCrossing> crossings = Crossings(first, second);
      // A pair counts once however often it alternates: on-top flags of true, false, true add 1,
      // and true, true add 0.
      count += std::ranges::adjacent_find(crossings, std::not_equal_to(), &RopeCrossing::firstOnTop) != crossings.end();
    }
  }
  return count;
}

float Table::GreatestStrain() const {
  float greatest = 0;
  for (int rope : RopesLeft()) {
    const auto id = static_cast<RopeId>(rope);
    greatest = std::max(greatest, _solver.Length(id) / _solver.RestLength(id));
  }
  return greatest;
}

void Table::Settle() {
  while (!_solver.IsAsleep()) _solver.Step();
}

}  // namespace belay::levels
