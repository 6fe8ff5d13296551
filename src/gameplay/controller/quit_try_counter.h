#pragma once

#include "gameplay/controller/game_controller.h"

namespace belay::gameplay {

// Goes on the quit confirmation, to count how often a player thought of leaving.
class QuitTryCounter final : public Component {
 protected:
  void OnEnable() override {
    if (const Handle<GameController> controller = GameController::instance()) controller->OnQuitScreenOpened();
  }
};

}  // namespace belay::gameplay
