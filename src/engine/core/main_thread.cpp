/*
 * Holds actions posted by other threads in one mutex-guarded queue until the frame loop takes them
 * out and runs them.
 */
#include "engine/core/main_thread.h"

#include <deque>
#include <mutex>

namespace belay::inline engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<Action> actions;
};

Queue& Posted() {
  // Never destroyed: a worker may still post while the process exits.
  static auto* queue = new Queue;
  return *queue;
}

Action TakeNext() {
  const std::scoped_lock lock(Posted().mutex);
  if (Posted().actions.empty()) return nullptr;
  // The lock ends when this function returns, so the action runs unlocked and may itself post.
  Action action = std::move(Posted().actions.front());
  Posted().actions.pop_front();
  return action;
}

}  // namespace

void MakeMainThreadQueue() { Posted(); }

void PostToMainThread(Action action) {
  const std::scoped_lock lock(Posted().mutex);
  // An empty action is dropped, as RunPostedActions would take it for the end of the queue.
  if (action) Posted().actions.push_back(std::move(action));
}

void RunPostedActions() {
  while (const Action action = TakeNext()) CallGuarded(action);
}

}  // namespace belay::inline engine
