/*
 * Sets how hard each level is meant to be, from its file number alone. PlanFor splits the number
 * into a sequence and a level, places it on a common difficulty curve, derives the counts of
 * ropes, crossings and hooks, and has ChooseWall pick a wall with room for the ropes. TimeLimit
 * comes later, as it needs the number of moves in the solution that was found.
 */
#include "level_generator/plan.h"

#include "engine/core/strings.h"

namespace belay::levels {
namespace {

using gameplay::LevelType;

constexpr int kChallengeLevels = 75;
constexpr int kChallengeOffset = 1'000'000;
constexpr int kLevelsPerChapter = 8;

// Rows from the top; a dot is a missing cell. From the fewest cells to the most.
constexpr const char* kWalls[] = {
    ".ooo. ooooo ooooo ooooo .ooo.",
    "ooooo ooooo oo.oo ooooo ooooo",
    "..o.. .ooo. ooooo ooooo ooooo .ooo. ..o..",
    "..o.. .ooo. .ooo. ooooo ooooo ooooo ooooo",
    "oo.oo ooooo ooooo ooooo ooooo .ooo. ..o..",
    "ooooo ooooo .ooo. ..o.. .ooo. ooooo ooooo",
    "ooooo ooooo ooooo ooooo ooooo ooooo",
    "ooo.. oooo. ooooo ooooo ooooo .oooo ..ooo",
    "..oo.. .oooo. oooooo oooooo oooooo .oooo. ..oo..",
    ".ooo. ooooo ooooo ooooo ooooo ooooo .ooo.",
    "ooooo oo.oo ooooo o.o.o ooooo oo.oo ooooo",
    "oooooo oooooo oo..oo oo..oo oooooo oooooo",
    "oo.oo ooooo ooooo ooooo ooooo ooooo oo.oo",
    "..oo.. .oooo. .oooo. oooooo oooooo oooooo oooooo",
    "oooooo oooooo .oooo. ..oo.. .oooo. oooooo oooooo",
    "ooooo ooooo ooooo ooooo ooooo ooooo ooooo",
    "...ooo ..oooo oooooo oooooo oooooo oooooo ooooo.",
    ".oooo. oooooo oooooo oo..oo oooooo oooooo .oooo.",
    "oooooo oooooo oooooo oooooo oooooo oooooo",
    "oo..oo oooooo oooooo oooooo oooooo oooooo oo..oo",
    ".oooo. oooooo oooooo oooooo oooooo oooooo .oooo.",
    "oooooo o.oo.o oooooo oooooo oooooo o.oo.o oooooo",
    "oooooo oooooo oooooo oooooo oooooo oooooo oooooo",
};

// Above 10, each ten levels run the same way: 11 and 12 are normal, 13 and 14 medium, 15 hard, 16
// and 17 normal, 18 and 19 medium, 20 super-hard.
LevelType TypeOf(int level) {
  if (level < 5) return LevelType::Normal;
  if (level % 10 == 0) return LevelType::SuperHard;
  if (level % 5 == 0) return LevelType::Hard;
  return level > 10 && level % 5 >= 3 ? LevelType::Medium : LevelType::Normal;
}

// The smallest walls that hold the ropes leave the fewest free slots.
void ChooseWall(Plan& plan, int variety) {
  std::vector<std::string_view> roomy;
  for (std::string_view wall : kWalls) {
    // A rope takes two cells for its ends, and the rest is space to move: 9 ropes need 22 + 5 = 27
    // cells, of which 18 are taken. The largest wall must hold the most ropes a plan can have, or
    // the list would be empty and the remainder below undefined.
    if (std::ranges::count(wall, 'o') >= plan.ropes * 5 / 2 + 5) roomy.push_back(wall);
  }
  // Steps of five keep neighbouring levels on different walls: with 11 to choose from, varieties
  // 1, 2 and 3 take the walls at 5, 10 and 4.
  const std::vector<std::string_view> rows = Split(roomy[variety * 5 % std::min<size_t>(roomy.size(), 11)], ' ');
  plan.height = static_cast<int>(rows.size());
  plan.width = static_cast<int>(rows[0].size());
  for (int x = 0; x < plan.width; ++x) {
    for (int y = 0; y < plan.height; ++y) {
      // Cells count y from the bottom, while the rows are written from the top.
      if (rows[plan.height - 1 - y][x] == 'o') plan.cells.push_back({x, y});
    }
  }
}

}  // namespace

std::vector<int> AllFileNumbers() {
  std::vector<int> numbers;
  for (int level = 1; level <= kMainLevels; ++level) numbers.push_back(level);
  for (int sequence : {1, 2}) {
    for (int level = 1; level <= kChallengeLevels; ++level) numbers.push_back(sequence * kChallengeOffset + level);
  }
  return numbers;
}

Plan PlanFor(int fileNumber) {
  const int sequence = fileNumber / kChallengeOffset;
  const int level = fileNumber % kChallengeOffset;
  // The challenges are hard and super-hard levels from further along the same curve.
  const int stage = sequence == 0 ? level : 15 + 10 * sequence + level;
  const LevelType type = sequence == 0 ? TypeOf(level) : sequence == 1 ? LevelType::Hard : LevelType::SuperHard;
  // The level after each hard or super-hard one is eased, from level 6 on.
  const bool isBreather = sequence == 0 && level > 5 && level % 5 == 1;
  const int step = isBreather ? -1 : static_cast<int>(type);

  // The root makes the curve climb early: stage 3 gives 0, stage 24 about a half, and from stage
  // 88 it stays at 1.
  const float progress = std::sqrt(Clamp01((stage - 3) / 85.0f));
  Plan plan{.fileNumber = fileNumber, .type = type};
  plan.environment = ((level - 1) / kLevelsPerChapter + 3 * sequence) % gameplay::kEnvironmentCount;
  // Level 46 is a breather with progress 0.71, so it gets 2.7 + 4.7 - 0.8 = 6.6, or 7 ropes, and 7
  // * 1.16 = 8 crossings.
  plan.ropes = std::clamp(RoundToInt(2.7f + 6.6f * progress + 0.8f * step), 3, 12);
  plan.crossings = RoundToInt(plan.ropes * (0.9f + 0.45f * progress + 0.06f * step));
  plan.doubleClimberShare = stage < 6 ? 0 : 0.4f + 0.4f * progress;
  plan.weave = stage < 8 ? 0 : 0.15f + 0.15f * progress;
  plan.hooks = stage < 9 ? 0 : std::clamp(RoundToInt(0.6f + 1.2f * progress + 0.4f * step), 1, 3);
  ChooseWall(plan, level + sequence);
  return plan;
}

int TimeLimit(const Plan& plan, int moves) {
  constexpr float kSecondsPerMove = 2.5f;
  // By type: the time, as a multiple of what the recorded solution takes a steady player.
  constexpr float kRoom[] = {4, 3.6f, 3.1f, 2.7f};
  // Odd levels above 40 lose this much, and the loop can bring any file from there on an odd level.
  const int deduction = plan.fileNumber > 40 ? 10 : 0;
  const float seconds = 20 + kSecondsPerMove * moves * kRoom[static_cast<int>(plan.type)];
  // With 7 moves and a room of 3.6, 20 + 63 = 83 seconds round up to 85. The minimum of 60 applies
  // before the deduction is added back, so files above 40 get at least 70.
  return std::max(CeilToInt(seconds / 5) * 5, 60) + deduction;
}

int CoinReward(LevelType type) {
  constexpr int kCoins[] = {20, 25, 40, 60};
  return kCoins[static_cast<int>(type)];
}

}  // namespace belay::levels
