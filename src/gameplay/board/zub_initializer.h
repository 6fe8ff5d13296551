#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace belay::gameplay {

// Starts the game scene: builds the board of the loaded level file and hands it to the level controller.
class ZubInitializer : public Component {
 protected:
  void OnStart() override;
  // The window can change its shape at any time.
  void OnUpdate() override;

 private:
  Rect _levelBounds;
};

}  // namespace belay::gameplay
