#pragma once

#include <string>
#include "engine/core/enum.h"

namespace belay::live_events {

BELAY_ENUM(SeasonalEventGamePlayType, TimeLimited, Combo);

class SeasonalEventHelper {
 public:
  static SeasonalEventGamePlayType GetActiveGamePlayType() { return SeasonalEventGamePlayType::TimeLimited; }
  // What is collected in the active game-play type.
  static std::string GetCollectibleSprite() { return "icons/star"; }
};

}  // namespace belay::live_events
