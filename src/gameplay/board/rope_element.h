#pragma once

#include "engine/scene/node.h"

namespace belay::gameplay {

class RopeElement : public Component {
 public:
  bool isDoubleClimber = false;

  void PlayFailAnimation() {}
};

}  // namespace belay::gameplay
