#pragma once

#include "engine/scene/node.h"

namespace belay::economy {

// A child that fills the parent but for the room that the ad banner takes at its foot.
Node& AddBannerSafeArea(Node& parent);

}  // namespace belay::economy
