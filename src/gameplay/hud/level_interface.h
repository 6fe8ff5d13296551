#pragma once

#include "engine/scene/node.h"

namespace belay::gameplay {

// What the HUD takes at the top of the safe area, and the booster bar at its bottom, in canvas units.
inline constexpr float kHudHeight = 400;
inline constexpr float kBoosterBarHeight = 340;

// Adds the level controller, the HUD and the booster bar to the game scene. The HUD's safe area holds two empty
// columns for other features' pieces, the nodes "HudLeft" and "HudRight".
void AddLevelInterface(Node& scene);

}  // namespace belay::gameplay
