#include "engine/core/worker.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/main_thread.h"

namespace belay::inline engine {
namespace {

struct Workers {
  std::mutex mutex;
  std::condition_variable finished;
  int running = 0;
  // Touched on the main thread only.
  std::list<std::jthread> threads;
};

Workers& State() {
  static Workers workers;
  return workers;
}

Action Attempt(const std::function<Action()>& work) {
  try {
    return work();
  } catch (...) {
    return [failure = std::current_exception()] { std::rethrow_exception(failure); };
  }
}

}  // namespace

void RunOffMainThread(std::function<Action()> work) {
  Workers& workers = State();
  {
    const std::scoped_lock lock(workers.mutex);
    ++workers.running;
  }
  const auto thread = workers.threads.emplace(workers.threads.end());
  *thread = std::jthread([&workers, thread, work = std::move(work)] {
    const Action then = Attempt(work);
    PostToMainThread([&workers, thread, then] {
      // Its work is done: this only waits for the thread to return.
      workers.threads.erase(thread);
      then();
    });
    const std::scoped_lock lock(workers.mutex);
    --workers.running;
    workers.finished.notify_all();
  });
}

void AwaitOffMainThreadWork() {
  Workers& workers = State();
  std::unique_lock lock(workers.mutex);
  workers.finished.wait(lock, [&] { return workers.running == 0; });
}

}  // namespace belay::inline engine
