/*
 * Fills the level scene with the board, the interface and the seasonal event, then adds
 * ZubInitializer last, when the nodes of the others already exist.
 */
#include "app/scenes/scenes.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/zub_initializer.h"
#include "gameplay/hud/level_interface.h"
#include "live_events/seasonal_event/seasonal_event_views.h"

namespace belay::app {

void BuildGameScene(Node& root) {
  gameplay::AddBoard(root);
  gameplay::AddLevelInterface(root);
  live_events::AddSeasonalEventToLevel(root);
  root.AddChild("Initializer").Add<gameplay::ZubInitializer>();
}

}  // namespace belay::app
