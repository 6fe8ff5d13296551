#include "app/scenes/scenes.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/scenery.h"

namespace belay::app {

void BuildMenuScene(Node& root) {
  ui_kit::AddMountainScenery(root.AddCanvas("Scenery", SortingLayer::Background));
  root.AddCanvas("MainCanvas", SortingLayer::Interface).tag = kMainCanvasTag;
}

}  // namespace belay::app
