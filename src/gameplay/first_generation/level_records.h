#pragma once

#include "gameplay/level_format/level_data.h"

namespace belay::gameplay {

struct ClimberData {
  int id = 0;
  PositionData pd;
  // The ids of its nuts and then that of its flag, one character: "4,9,B".
  std::string path;
  int col = 0;
  int x = 0;
  int y = 0;
  BELAY_RECORD(id, pd, path, col, x, y);
};

struct NutData {
  int id = 0;
  PositionData pd;
  int x = 0;
  int y = 0;
  BELAY_RECORD(id, pd, x, y);
};

struct FlagData {
  std::string id;
  PositionData pd;
  int x = 0;
  int y = 0;
  BELAY_RECORD(id, pd, x, y);
};

struct LevelProperties {
  int Move = 0;
  int Time = 0;
  int ENV = 0;
  BELAY_RECORD(Move, Time, ENV);
};

// A level file of the first-generation board.
struct LevelData {
  std::vector<NutData> nutDatas;
  std::vector<FlagData> flagDatas;
  std::vector<ClimberData> climberDatas;
  int moveLimit = 0;
  int environmentIndex = 0;
  std::optional<PositionData> environmentPD;

  // Part of the format, though the board has no use for them.
  int Index = 0;
  int Type = 0;
  int width = 0;
  int height = 0;
  std::optional<std::vector<BaseTileData>> tiles;
  std::optional<LevelProperties> custom_level_properties;

  BELAY_RECORD(nutDatas, flagDatas, climberDatas, moveLimit, environmentIndex, environmentPD, Index, Type, width,
               height, tiles, custom_level_properties);
};

}  // namespace belay::gameplay
