#pragma once

#include "engine/core/event.h"

namespace belay::meta {

// What must hold before a level starts.
class EnterGameplayHelper {
 public:
  static void Init();
  // A higher priority is checked first; equal ones go in the order of their adding.
  static void AddPlayCheck(std::function<bool()> checkFunc, Action onFail, int priority);
  // Stops at the first check that fails, and runs its onFail.
  static bool TryEnterGameplay();
};

}  // namespace belay::meta
