#pragma once

#include <string>
#include <vector>

#include "engine/core/parameters.h"

namespace belay::gameplay {

// What happened in one attempt at a level, and the event parameters that report it.
struct LevelTally {
  // The cell is the one that the end was lifted from.
  struct Move {
    int movableId;
    int x;
    int y;
  };

  std::vector<Move> moveSequence;
  // A couple is a rope with a climber and a flag.
  int ropeElementCount = 0;
  int characterFlagCoupleCount = 0;
  int ropeElementCompletedCount = 0;
  int characterFlagCoupleCompletedCount = 0;
  float levelTime = 0;
  int coinEgoUseCount = 0;
  int rewardEgoUseCount = 0;
  int booster1UseCount = 0;
  int booster2UseCount = 0;
  int quitTryCount = 0;
  float multiplierAmount = 1;

  Parameters StartParameters() const;
  Parameters EndParameters(std::string_view gameEndType) const;
  // Those that go to analytics.
  static std::vector<std::string> StartKeys();
  static std::vector<std::string> EndKeys();

  // Counts from 1 and includes both ends.
  std::string GetMoveSequence(int startIndex, int endIndex) const;
  std::string ExtraMetrics() const;
};

}  // namespace belay::gameplay
