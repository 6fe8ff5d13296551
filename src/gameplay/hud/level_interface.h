#pragma once

#include "engine/scene/node.h"

namespace belay::gameplay {

// Adds the level controller, the HUD and the booster bar to the game scene. The HUD's safe area holds two empty
// columns for other features' pieces, the nodes "HudLeft" and "HudRight".
void AddLevelInterface(Node& scene);

}  // namespace belay::gameplay
