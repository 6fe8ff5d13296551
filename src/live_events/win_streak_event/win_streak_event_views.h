#pragma once

#include "engine/scene/node.h"
#include "live_events/win_streak_event/win_streak_event_data.h"

namespace belay::live_events {

void RegisterWinStreakEventViews();
void BuildWinStreakEventScreen(Node& root, EventStage stage);
// For the side of the menu.
void AddWinStreakEventButton(Node& parent);
// For the level-complete screen.
Node::Builder WinStreakEventBannerBuilder(EventStage stage);

}  // namespace belay::live_events
