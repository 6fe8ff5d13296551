#pragma once

#include "engine/core/event.h"

namespace belay::inline framework {

// One tick per second of game time.
class TimerHelper {
 public:
  static void Init();
  static void RegisterToTimer(Owner owner, Action action);
  static void UnregisterFromTimer(Owner owner);
};

}  // namespace belay::inline framework
