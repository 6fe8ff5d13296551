#pragma once

#include "engine/core/event.h"

namespace belay::inline engine {

// Runs `work` on a thread of its own; the action it returns runs on the main thread early in a later frame, as does an
// exception that it throws. The work may touch nothing but what it was given: game state is the main thread's.
void RunOffMainThread(std::function<Action()> work);

// Waits until all such work has handed its result over, for a run that must repeat frame for frame.
void AwaitOffMainThreadWork();

}  // namespace belay::inline engine
