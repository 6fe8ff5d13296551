#pragma once

#include "gameplay/hud/ui_manager.h"

namespace belay::gameplay {

// The strip along the top.
void AddHudBar(Node& safeArea, UIManager& hud);
// The glows at the display's edges and the snowfall; they go behind the rest.
void AddHudWeather(Node& canvas, UIManager& hud);
// These dress the clock.
void AddFreezeEffect(Node& timer, UIManager& hud);
void AddHyperchargeSparks(Node& timer, UIManager& hud);
FreezeBoosterSnowBall& AddSnowBall(Node& canvas);

}  // namespace belay::gameplay
