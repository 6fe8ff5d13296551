/*
 * Each kind of override pairs an entry type with a record that holds a list of them.
 * ConfigsToValidate names the tunables that carry the record, and TryValidate tells whether a text
 * is acceptable for them.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/config_key.h"
#include "engine/core/record.h"

// Tunables that replace single levels' limits.
namespace belay::gameplay {

struct LevelTimeOverride {
  // The number of the level file.
  int level = 0;
  int levelTime = 0;
  BELAY_RECORD(level, levelTime);
};

struct LevelTimeOverrides {
  // Optional, so that a text lacking the list can be told from one with an empty list.
  std::optional<std::vector<LevelTimeOverride>> levelTimeOverrides;
  BELAY_RECORD(levelTimeOverrides);

  static constexpr std::array ConfigsToValidate{ConfigKey::LevelTimeOverrides};
  static bool TryValidate(const std::string& text, bool debuggingEnabled);
};

struct MoveCountOverride {
  // The level number and a stage suffix.
  std::string level;
  int moveCount = 0;
  BELAY_RECORD(level, moveCount);
};

struct MoveCountOverrides {
  // Levels are text here, because a stage suffix may follow the number.
  std::optional<std::vector<MoveCountOverride>> moveCountOverrides;
  BELAY_RECORD(moveCountOverrides);

  // By LevelCategory.
  static constexpr std::array ConfigsToValidate{ConfigKey::MoveCountOverrides,
                                                ConfigKey::ChallengeModeExtremeMoveCountOverrides,
                                                ConfigKey::ChallengeModeNightmareMoveCountOverrides};
  static bool TryValidate(const std::string& text, bool debuggingEnabled);
};

}  // namespace belay::gameplay
