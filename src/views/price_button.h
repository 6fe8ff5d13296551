#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::views {

// A green button whose label is a price: "---" until whoever sells through it writes one in.
VanuButton& AddPriceButton(Node& parent, Vec2 size = {340, 140}, std::string name = "Buy");

}  // namespace belay::views
