#pragma once

#include "engine/scene/node.h"
#include "views/timer.h"

namespace belay::live_events {

void RegisterSeasonalEventViews();
// Registers the two modes' templates; part of the above.
void RegisterSeasonalEventModeViews();

// The menu's button, named "SeasonalEvent". It hides itself while there is no event.
void AddSeasonalEventButton(Node& parent);
// The time left, or "ENDED" once the event is completed.
views::Timer::Source SeasonalCountdown();

// The event's mode and the HUD's decorations, for a game scene that has its interface.
void AddSeasonalEventToLevel(Node& scene);

}  // namespace belay::live_events
