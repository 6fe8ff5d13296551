#pragma once

#include "engine/scene/node.h"
#include "framework/ui/vanu_button.h"

namespace belay::gameplay {

// The time freeze is used through the HUD, which gets these two.
struct BoosterBar {
  Node& node;
  VanuButton& freezeButton;
  VanuButton& useFreezeButton;
};

BoosterBar AddBoosterBar(Node& safeArea);

}  // namespace belay::gameplay
