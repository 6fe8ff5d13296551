#pragma once

#include <exception>
#include <memory>
#include <optional>

#include "engine/core/event.h"

namespace belay::inline engine {

// Runs `work` on a thread of its own, then `then` on the main thread early in a later frame; an exception that the
// work throws is rethrown there in its place. Only `work` goes to the other thread, and it may touch nothing but what
// it was given: `then` never leaves the main thread, so what it holds is never used or let go elsewhere.
void RunOffMainThread(std::function<void()> work, Action then);

// The same, handing what the work made to `then`.
template <class Result, class Work, class Then>
void RunOffMainThread(Work work, Then then) {
  const auto made = std::make_shared<std::optional<Result>>();
  RunOffMainThread([made, work = std::move(work)] { made->emplace(work()); },
                   [made, then = std::move(then)] { then(std::move(**made)); });
}

// Waits until all such work has handed its result over, for a run that must repeat frame for frame.
void AwaitOffMainThreadWork();

}  // namespace belay::inline engine
