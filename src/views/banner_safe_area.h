#pragma once

#include "engine/scene/node.h"

namespace belay::views {

// A child that fills the parent but for the room that the ad banner takes at its foot.
// With less room than `leastHeight` or `leastWidth`, it shrinks with all it holds.
Node& AddBannerSafeArea(Node& parent, float leastHeight = 0, float leastWidth = 0);

}  // namespace belay::views
