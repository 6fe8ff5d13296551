#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::meta {

// The menu's coin counter, where coins land. Its node can be tapped.
VanuButton& AddCoinBar(Node& parent, Vec2 size);

}  // namespace belay::meta
