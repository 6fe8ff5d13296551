#include "engine/core/worker.h"

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/core/main_thread.h"

namespace belay::inline engine {
namespace {

// A thread at work, and what runs on the main thread once it is done.
struct Job {
  std::jthread thread;
  Action then;
};

struct Workers {
  std::mutex mutex;
  std::condition_variable finished;
  int running = 0;
  // Touched on the main thread only.
  std::list<Job> jobs;
};

Workers& State() {
  static Workers workers;
  return workers;
}

}  // namespace

void RunOffMainThread(std::function<void()> work, Action then) {
  Workers& workers = State();
  {
    const std::scoped_lock lock(workers.mutex);
    ++workers.running;
  }
  const auto job = workers.jobs.insert(workers.jobs.end(), Job{.thread = std::jthread(), .then = std::move(then)});
  job->thread = std::jthread([&workers, job, work = std::move(work)]() mutable {
    std::exception_ptr failure;
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    // What the work was given is let go here, before the main thread can take its result.
    work = nullptr;
    PostToMainThread([&workers, job, failure] {
      const Action then = std::move(job->then);
      // Its work is done: this only waits for the thread to return.
      workers.jobs.erase(job);
      if (failure) std::rethrow_exception(failure);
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
