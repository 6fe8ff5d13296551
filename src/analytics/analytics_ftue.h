#pragma once

#include "engine/core/record.h"

namespace belay::inline analytics {

// The steps of a new player's first minutes, named as in "AnalyticsFTUEData". None are tracked yet.
BELAY_ENUM(AnalyticsFTUEType);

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
};

}  // namespace belay::inline analytics
