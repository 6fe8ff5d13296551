#pragma once

#include "engine/core/math.h"
#include "engine/core/record.h"

namespace belay::gameplay {

// The colours of ropes, with their climbers and flags.
BELAY_ENUM(MaterialType, Red, Blue, Green, Yellow, Pink, Purple, Orange, Gray);

inline constexpr int kEnvironmentCount = 7;
// Of "lengthId": 0 is the longest rope, 2 the shortest.
inline constexpr int kLengthClassCount = 3;
// An hour; a longer limit is no limit the player could meet, and would not fit the clock.
inline constexpr int kLongestLevelSeconds = 3600;

struct PositionData {
  float x = 0;
  float y = 0;
  float z = 0;
  BELAY_RECORD(x, y, z);
};

// Column and row.
struct CellPair {
  int Item1 = 0;
  int Item2 = 0;
  BELAY_RECORD(Item1, Item2);

  auto operator<=>(const CellPair&) const = default;
};

struct RopeElementData {
  int climberXCoord = 0;
  int climberYCoord = 0;
  // The flag, or the second climber.
  int flagXCoord = 0;
  int flagYCoord = 0;
  int lengthId = 0;
  // The resting shape, from the climber's end, without the last particle.
  std::vector<PositionData> particlePositionsData;
  bool isDoubleClimber = false;
  MaterialType materialType{};
  BELAY_RECORD(climberXCoord, climberYCoord, flagXCoord, flagYCoord, lengthId, particlePositionsData, isDoubleClimber,
               materialType);

  CellPair ClimberCell() const { return {climberXCoord, climberYCoord}; }
  CellPair FlagCell() const { return {flagXCoord, flagYCoord}; }
};

struct CustomLevelPropertiesBase {
  int Move = 0;
  int Time = 0;
  BELAY_RECORD(Move, Time);
};

struct BaseTileData {
  std::string tile_name;
  int x_coord = 0;
  int y_coord = 0;
  int current_layer = 0;
  int rotation = 0;
  BELAY_RECORD(tile_name, x_coord, y_coord, current_layer, rotation);
};

// A level file.
struct LevelDataV2 {
  std::vector<RopeElementData> ropeElementsDatas;
  int height = 0;
  int width = 0;
  // Empty when every cell exists.
  std::vector<CellPair> validCells;
  // The files spell it so.
  int enviromentIndex = 0;
  std::optional<PositionData> environmentPd;
  // In seconds; 0 or less is no limit.
  float levelTime = 0;

  // Part of the format, though a rope level has no use for them.
  int Index = 0;
  int Type = 0;
  std::optional<std::vector<BaseTileData>> tiles;
  std::optional<CustomLevelPropertiesBase> custom_level_properties;

  BELAY_RECORD(ropeElementsDatas, height, width, validCells, enviromentIndex, environmentPd, levelTime, Index, Type,
               tiles, custom_level_properties);

  bool HasCell(CellPair cell) const;
};

// What keeps a board from being built from the record, or nothing.
std::optional<std::string> FindLevelFault(const LevelDataV2& level);

// Nothing, with an error logged under that name, unless the text is a level that can be built.
std::optional<LevelDataV2> ReadLevel(std::string_view text, std::string_view name);

}  // namespace belay::gameplay
