#pragma once

#include "driver/driver.h"

namespace belay::driver {

// That many seeded random acts. Now and then, and at the end, the services get well and the player must find a way back
// into a level. Throws, naming the acts that led there, for a trap, a wrong counter, an exception or any logged error
// that the acts do not excuse.
void Monkey(Driver& game, int acts, uint64_t seed);

}  // namespace belay::driver
