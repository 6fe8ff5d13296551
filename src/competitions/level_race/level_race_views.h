#pragma once

#include "engine/scene/node.h"

namespace belay::competitions {

void RegisterLevelRaceViews();
// For the side of the menu.
void AddLevelRaceButton(Node& parent);
// For the level-complete screen.
void BuildLevelRaceCompleteBanner(Node& root);

}  // namespace belay::competitions
