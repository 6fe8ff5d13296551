/*
 * Turns a level's text into a record and refuses one that a board could not be built from.
 * ReadLevel checks the size before parsing, then hands the record to FindLevelFault, which tests
 * the level as a whole and afterwards each rope. The first fault found ends the search, and its
 * wording completes the sentence that ReadLevel logs.
 */
#include "gameplay/level_format/level_data.h"

#include <set>

#include "gameplay/board/board_rules.h"
#include "gameplay/level_format/extensions.h"
#include "gameplay/progress/level_type.h"

namespace belay::gameplay {
namespace {

constexpr int kLargestSide = 32;
// A dozen times the largest level and rope that ship, so that a level is read and built within a frame.
constexpr size_t kMostLevelBytes = 128 << 10;
constexpr size_t kMostParticles = 256;
// Far beyond any board, and well short of where squared distances overflow.
constexpr float kFarthestParticle = 1000;

// `taken` is shared by all ropes of the level, so no two ends may meet on a cell, not even the two
// ends of one rope.
std::optional<std::string> FindRopeFault(const LevelDataV2& level, const RopeElementData& rope,
                                         std::set<CellPair>& taken) {
  for (CellPair cell : {rope.ClimberCell(), rope.FlagCell()}) {
    if (!level.HasCell(cell)) return fmt::format("ends on the missing cell {},{}", cell.Item1, cell.Item2);
    if (!taken.insert(cell).second) return fmt::format("ends on the taken cell {},{}", cell.Item1, cell.Item2);
  }
  // Must come before the particle count, which looks up the rope's class by this id.
  if (rope.lengthId < 0 || rope.lengthId >= kLengthClassCount) return fmt::format("has the length {}", rope.lengthId);
  if (std::ssize(rope.particlePositionsData) < RopeClassOf(rope.lengthId).elementCount) return "has too few particles";
  if (rope.particlePositionsData.size() > kMostParticles)
    return fmt::format("has more than {} particles", kMostParticles);
  for (const PositionData& particle : rope.particlePositionsData) {
    // Written as a negated "less than" so that a NaN coordinate, for which every comparison is
    // false, is refused too.
    if (!(glm::length(Extensions::ToVector3(particle)) < kFarthestParticle)) return "has a particle far off the board";
  }
  return std::nullopt;
}

}  // namespace

// An empty list means the whole grid: at 4 by 5, the cell 3,4 exists and 4,4 does not. A listed
// cell still has to lie within the grid.
bool LevelDataV2::HasCell(CellPair cell) const {
  const bool inGrid = cell.Item1 >= 0 && cell.Item1 < width && cell.Item2 >= 0 && cell.Item2 < height;
  return inGrid && (validCells.empty() || std::ranges::count(validCells, cell) > 0);
}

std::optional<std::string> FindLevelFault(const LevelDataV2& level) {
  if (std::min(level.width, level.height) < 1 || std::max(level.width, level.height) > kLargestSide) {
    return fmt::format("its grid is {} by {}", level.width, level.height);
  }
  // At most 32 * 32 = 1024 entries, which also bounds the search HasCell makes through the list
  // for each rope end.
  if (std::ssize(level.validCells) > kLargestSide * kLargestSide) return "it lists more cells than a grid can hold";
  if (level.enviromentIndex < 0 || level.enviromentIndex >= kEnvironmentCount) return "its environment is unknown";
  // Negated for NaN as well. Zero and negative times pass, as they stand for no limit.
  if (!(level.levelTime <= kLongestLevelSeconds))
    return fmt::format("its time of {} seconds is too long", level.levelTime);
  if (!IsDefined(static_cast<LevelType>(level.Type))) return fmt::format("its type {} is unknown", level.Type);
  if (level.ropeElementsDatas.empty()) return "it has no ropes";

  std::set<CellPair> taken;
  for (size_t i = 0; i < level.ropeElementsDatas.size(); ++i) {
    // The parts join into one phrase, such as "rope 0 ends on the missing cell 5,2", with ropes
    // counted from 0.
    if (auto fault = FindRopeFault(level, level.ropeElementsDatas[i], taken))
      return fmt::format("rope {} {}", i, *fault);
  }
  return std::nullopt;
}

std::optional<LevelDataV2> ReadLevel(std::string_view text, std::string_view name) {
  std::optional<LevelDataV2> level;
  std::optional<std::string> fault;
  if (text.size() > kMostLevelBytes) {
    fault = fmt::format("it is {} bytes, more than {}", text.size(), kMostLevelBytes);
  } else if ((level = TryFromJson<LevelDataV2>(text, name))) {
    fault = FindLevelFault(*level);
  }
  // Text that does not parse leaves both values empty, so the empty level is returned here without
  // the message below.
  if (!fault) return level;
  Log::Error("[level] {} cannot be played: {}", name, *fault);
  return std::nullopt;
}

}  // namespace belay::gameplay
