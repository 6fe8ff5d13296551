#pragma once

#include "driver/driver.h"

namespace belay::driver {

// The menu is on show and takes presses, with no screen over it.
bool IsMenuQuiet();

// At a quiet menu: lets the last flights land, then throws if a count on show is not the stored one.
void CheckCounters(Driver& game);

}  // namespace belay::driver
