#include "app/scenes/scenes.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/zub_initializer.h"
#include "gameplay/hud/level_interface.h"

namespace belay::app {

void BuildGameScene(Node& root) {
  gameplay::AddBoard(root);
  gameplay::AddLevelInterface(root);
  root.AddChild("Initializer").Add<gameplay::ZubInitializer>();
}

}  // namespace belay::app
