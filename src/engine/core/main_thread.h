#pragma once

#include "engine/core/event.h"

namespace belay::inline engine {

// The only engine call that other threads may make. The action runs early in the next frame, in posting order.
void PostToMainThread(Action action);

// Makes the queue ahead of the first post; later calls do nothing.
void MakeMainThreadQueue();

// Runs what was posted, including what those actions post. Called by the frame loop.
void RunPostedActions();

}  // namespace belay::inline engine
