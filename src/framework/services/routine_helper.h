#pragma once

#include "engine/core/routine.h"

namespace belay::inline framework {

// Routines that outlive every scene.
class GeneralCoroutineRunner {
 public:
  static RoutineHandle Run(Routine routine) { return StartRoutine(kForever, std::move(routine)); }
  // False when it was not running.
  static bool TryStop(RoutineHandle handle);
};

// Delayed and per-frame actions that outlive every scene.
class RoutineHelper {
 public:
  // In game time.
  static void RunAfterDelay(Action action, float seconds) { CallAfter(kForever, seconds, std::move(action)); }
  // With no frames it runs inside the call.
  static void DoWithFrameDelay(int frames, Action action);
  // Every frame from the next on, for good.
  static void RegisterToTimer(Action action);
};

// The game's way onto the main thread. Its queue is the frame's own, which runs what was posted before anything else.
class VANUMainThreadDispatcher {
 public:
  // Makes the queue, once, before any worker or outside service can post to it.
  static void Initialize();
  // From any thread.
  static void ExecuteOnMainThread(Action action);
};

}  // namespace belay::inline framework
