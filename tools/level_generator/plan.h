#pragma once

#include <vector>

#include "gameplay/level_format/level_data.h"
#include "gameplay/progress/level_type.h"

namespace belay::levels {

using gameplay::CellPair;

inline constexpr int kMainLevels = 100;
inline constexpr int kLoopStartLevel = 50;

// What a level should be like. The curve of the whole game is in plan.cpp.
struct Plan {
  int fileNumber;
  gameplay::LevelType type;
  int environment;
  int width;
  int height;
  std::vector<CellPair> cells;

  int ropes;
  int crossings;
  float doubleClimberShare;
  // The share of crossings that go against the order in which the ropes are stacked.
  float weave;
  // How often one rope is taken round another.
  int hooks;
};

// The main levels, then both challenge sequences.
std::vector<int> AllFileNumbers();
Plan PlanFor(int fileNumber);

int TimeLimit(const Plan& plan, int moves);
int CoinReward(gameplay::LevelType type);

}  // namespace belay::levels
