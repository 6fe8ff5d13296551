#pragma once

#include "gameplay/first_generation/climber.h"
#include "gameplay/first_generation/level_records.h"

namespace belay::gameplay {

// Builds the first-generation board, the puzzle's earlier form, in a scene that AddBoard has prepared. No mode of the
// game plays it; one that did would have to call each climber's GenerateRope, and decide when the level ends.
class LevelGenerator {
 public:
  struct Level {
    std::vector<Handle<Climber>> climbers;
    Rect levelBounds;
    int moveLimit;
  };

  // Mirrors the level from left to right.
  bool isLevelLoopActivated = false;

  // From the resource "Levels/level" and the main level number. A missing or faulty one is logged and builds nothing.
  std::optional<Level> GenerateLevel() const;
};

}  // namespace belay::gameplay
