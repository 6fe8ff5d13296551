#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inventory/reward_data.h"

namespace belay::competitions {

BELAY_ENUM(LevelRaceState, NotParticipated, InRace);

struct LevelRaceRankRewardData {
  std::vector<RewardData> rewards;
  BELAY_RECORD(rewards);
};

// One opponent's timetable.
struct LevelRaceBotSegmentData {
  // Seconds per level, for each block of five levels. The opponent stops at a block without a positive time.
  std::vector<int> segmentLevelTimes;
  BELAY_RECORD(segmentLevelTimes);
};

struct LevelRaceBotDifficultyData {
  // The board does not sort the opponents, so each must be ahead of the next at every moment.
  std::vector<LevelRaceBotSegmentData> segments;
  BELAY_RECORD(segments);
};

struct LevelRaceEventData {
  int levelGoal = 0;
  int raceDuration = 0;
  // By place.
  std::vector<LevelRaceRankRewardData> rankRewards;
  // By difficulty.
  std::vector<LevelRaceBotDifficultyData> progress;
  BELAY_RECORD(levelGoal, raceDuration, rankRewards, progress);
};

// Times are seconds of the local clock.
struct LevelRacePersistedData {
  int levelsPassed = 0;
  int64_t startSeconds = 0;
  LevelRaceState state{};
  std::optional<std::vector<std::string>> names;
  // 0 until a level has been won.
  int64_t lastProgressSeconds = 0;
  std::string raceUuid;
  int difficulty = 1;
  BELAY_RECORD(levelsPassed, startSeconds, state, names, lastProgressSeconds, raceUuid, difficulty);
};

// A row of the board.
struct LevelRaceStanding {
  static constexpr int kPlayer = -1;

  // 0 is first.
  int place;
  std::string name;
  int levels;
  int botIndex;

  bool IsPlayer() const { return botIndex == kPlayer; }
};

struct LevelRaceFeatureData {
  // A race joined from this level on has the faster opponents.
  static constexpr int DIFFICULTY_LIMIT_LEVEL = 11;

  static std::string DataPath();
  static bool ShouldShowIntroAtFlow(int level);
};

}  // namespace belay::competitions
