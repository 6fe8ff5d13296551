/*
 * Supplies an ApplyStartOptions that ignores its argument and changes nothing.
 */
#include "driver/commands.h"

namespace belay::driver {

void ApplyStartOptions(const Options&) {}

}  // namespace belay::driver
