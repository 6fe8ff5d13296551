#pragma once

#include "framework/ui/vanu_button.h"

namespace belay::views {

// The gear, named "Settings". A press runs `open`.
VanuButton& AddSettingsButton(Node& parent, Action open);

}  // namespace belay::views
