#pragma once

#include "engine/rope/rope_solver.h"
#include "gameplay/level_format/level_data.h"

// The numbers of the puzzle, which the board and the level generator share. Level files store particle positions, so
// the levels must be generated anew when a rope class or the solver changes.
namespace belay::gameplay {

inline constexpr float kSlotOffset = 5;
// A picked-up end is held this far from where it stood.
inline constexpr Vec3 kPickupOffset{0, 2, -4};

// A rope's strain is its length over its rest length. Past the first of these it cannot be pulled or put down; past the
// second the drag is undone.
inline constexpr float kStrainThresholdDragging = 1.25f;
inline constexpr float kStrainThresholdDraggingFailsafe = 1.6f;

struct RopeClass {
  float restLength;
  int elementCount;

  float Reach() const { return restLength * kStrainThresholdDragging; }
};

// An unknown length is the middle one.
constexpr RopeClass RopeClassOf(int lengthId) {
  return lengthId == 0 ? RopeClass{28, 24} : lengthId == 2 ? RopeClass{14, 12} : RopeClass{21, 18};
}

// From the grid's origin.
constexpr Vec2 CellOffset(CellPair cell) { return Vec2(cell.Item1, cell.Item2) * kSlotOffset; }

// An end that is off the wall at all holds its rope above the tallest tangle, so that it passes over whatever it meets.
constexpr Vec3 RopeAnchor(Vec3 end) { return {end.x, end.y, end.z < -0.01f ? -6 : 0}; }

// A rope that touches no other is cleared.
inline bool AreRopesTouching(RopeShape first, RopeShape second) { return AnyParticlesWithin(first, second, 1.2f, 10); }

}  // namespace belay::gameplay
