#pragma once

#include "engine/scene/node.h"

namespace belay::ui_kit {

// Sky, drifting clouds, mountains and a meadow, covering a parent of any portrait shape.
Node& AddMountainScenery(Node& parent);

}  // namespace belay::ui_kit
