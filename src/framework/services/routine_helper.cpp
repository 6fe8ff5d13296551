/*
 * Wraps actions in routines that wait for frames and hands them to a runner that lasts across
 * scenes; it also posts work from other threads to the main thread's queue.
 */
#include "framework/services/routine_helper.h"

#include "engine/core/main_thread.h"

namespace belay::inline framework {
namespace {

Routine AfterFrames(int frames, Action action) {
  // Zero or a negative count skips the wait.
  for (; frames > 0; --frames) co_await NextFrame();
  Invoke(action);
}

Routine EveryFrame(Action action) {
  for (;;) {
    co_await NextFrame();
    CallGuarded(action);
  }
}

}  // namespace

bool GeneralCoroutineRunner::TryStop(RoutineHandle handle) {
  // Read before Stop, so the answer tells the state that the caller found.
  const bool wasRunning = handle.IsRunning();
  handle.Stop();
  return wasRunning;
}

void RoutineHelper::DoWithFrameDelay(int frames, Action action) {
  GeneralCoroutineRunner::Run(AfterFrames(frames, std::move(action)));
}

void RoutineHelper::RegisterToTimer(Action action) { GeneralCoroutineRunner::Run(EveryFrame(std::move(action))); }

void VANUMainThreadDispatcher::Initialize() { MakeMainThreadQueue(); }

void VANUMainThreadDispatcher::ExecuteOnMainThread(Action action) {
  // The log belongs to the main thread too.
  PostToMainThread(action ? std::move(action) : [] { Log::Warning("Trying to execute null action"); });
}

}  // namespace belay::inline framework
