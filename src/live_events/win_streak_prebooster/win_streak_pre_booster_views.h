/*
 * Declares the call that registers the pre-booster's warning and templates.
 */
#pragma once

namespace belay::live_events {

void RegisterWinStreakPreBoosterViews();

}  // namespace belay::live_events
