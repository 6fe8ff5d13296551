#pragma once

#include "framework/input/input_controller_base.h"

namespace belay::gameplay {

// The game scene's touch dispatcher, which also aims the rope cutter.
class InputController : public InputControllerBase {
 protected:
  void OnLateUpdate() override;
};

}  // namespace belay::gameplay
