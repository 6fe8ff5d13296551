#pragma once

#include "level_generator/table.h"

namespace belay::levels {

struct MadeLevel {
  gameplay::LevelDataV2 data;
  std::vector<Move> solution;
  int crossings = 0;
  int hooks = 0;
};

// The same level for the same number, every time.
MadeLevel MakeLevel(int fileNumber);

}  // namespace belay::levels
