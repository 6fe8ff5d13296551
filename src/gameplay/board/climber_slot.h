#pragma once

#include "engine/scene/node.h"

namespace belay::gameplay {

class ClimberSlot : public Component {
 public:
  int xCoord = 0;
  int yCoord = 0;
};

}  // namespace belay::gameplay
