#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "framework/inventory/reward_data.h"
#include "gameplay/progress/level_type.h"

namespace belay::gameplay {

struct LevelInfo {
  int level_index = 0;
  int stage_count = 1;
  LevelType level_type = LevelType::Normal;
  // The first entry's amount is the coins of a win.
  std::vector<RewardData> reward_data;
  BELAY_RECORD(level_index, stage_count, level_type, reward_data);
};

// The index of a level folder, LevelsInfo.json. Entry k describes level file k + 1.
struct LevelsInfoData {
  // After the last file the numbering loops from this one.
  int LoopStartLevel = 0;
  int LevelCount = 0;
  std::vector<LevelInfo> LevelsInfo;
  std::map<std::string, int> ElementOpenLevels;
  BELAY_RECORD(LoopStartLevel, LevelCount, LevelsInfo, ElementOpenLevels);
};

}  // namespace belay::gameplay
