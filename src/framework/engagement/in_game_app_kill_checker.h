#pragma once

#include "engine/core/event.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/level_event_handler_name.h"

namespace belay::inline framework {

// Marks a level as running, so that closing the game is no way round losing it.
class InGameAppKillChecker {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"InGameAppKillChecker"};
  static void Init();

  // Raised once during start-up when the last run ended inside a level. Subscribe at registration.
  static inline constinit Event<GameType> OnGameOpenAfterInGameKill;
};

}  // namespace belay::inline framework
