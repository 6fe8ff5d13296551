#pragma once

#include "engine/core/time.h"

namespace belay::gameplay {

// A debug switch.
struct SlowmoToggler {
  static void Slowmo(bool slowmo) { Time::SetScale(slowmo ? 0.25f : 1); }
};

}  // namespace belay::gameplay
