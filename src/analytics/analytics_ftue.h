#pragma once

#include <filesystem>

// The steps of a new player's first minutes, named as in "AnalyticsFTUEData", written by UpdateSteps. None are
// tracked yet.
#include "analytics/analytics_ftue_type.h"
#include "engine/core/record.h"

namespace belay::inline analytics {

struct AnalyticsFTUEItem {
  std::string Name;
  int Index = 0;
  BELAY_RECORD(Name, Index);
};

struct AnalyticsFTUEData {
  std::vector<AnalyticsFTUEItem> Items;
  BELAY_RECORD(Items);
};

class AnalyticsFTUEHelper {
 public:
  // Logs an error when the data has no step of that name.
  static std::optional<AnalyticsFTUEItem> Get(AnalyticsFTUEType type);
  // For the authoring side: puts the data file's steps in the order of their Index and writes the enumeration of their
  // names under the source folder. True when either file changed; a data file that cannot be read throws.
  static bool UpdateSteps(const std::filesystem::path& dataFile, const std::filesystem::path& sourceFolder);
};

}  // namespace belay::inline analytics
