#include "app/tables.h"
#include "framework/game_hooks.h"

namespace belay::app {

void FillHooks() {}

}  // namespace belay::app
