#pragma once

#include "engine/scene/node.h"

namespace belay::economy {

// A heart and the count, which opens the life screen. It hides itself while lives are off.
Node& AddLifeButton(Node& parent, Vec2 size = {300, 96});

// A row of five hearts, of which one that is gained pops in.
Node& AddLifeBar(Node& parent);

}  // namespace belay::economy
