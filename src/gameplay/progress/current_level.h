#pragma once

#include <string_view>

#include "gameplay/progress/level_type.h"

// The level being played or, on the menu, the one to play next.
namespace belay::gameplay {

LevelType CurrentLevelType();
// `source` names the caller for crash reports.
void LoadCurrentLevel(std::string_view source);

}  // namespace belay::gameplay
