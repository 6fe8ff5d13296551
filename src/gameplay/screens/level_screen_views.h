#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace belay::gameplay {

inline constexpr const char* kLevelFailScreenTemplate = "Screens/LevelFailScreen";
inline constexpr const char* kLevelSuccessScreenTemplate = "Screens/LevelSuccessScreen";

void RegisterLevelScreenViews();

// Stands in for the board of a level that could not be loaded.
void ShowLevelLoadFailure(Node& scene, Action onRetry, Action onLeave);

}  // namespace belay::gameplay
