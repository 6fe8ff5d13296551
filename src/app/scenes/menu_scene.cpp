#include "app/scenes/scenes.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"
#include "ui_kit/buttons.h"
#include "ui_kit/scenery.h"

namespace belay::app {

void BuildMenuScene(Node& root) {
  ui_kit::AddMountainScenery(root.AddCanvas("Scenery", SortingLayer::Background));
  Node& canvas = root.AddCanvas("MainCanvas", SortingLayer::Interface);
  canvas.tag = kMainCanvasTag;
  VanuButton& play =
      ui_kit::AddButton(canvas, "Play", {.text = fmt::format("LEVEL {}", gameplay::LevelHelper::GetLevelIndex())});
  play.GetNode().At(kBottom, 0, 360);
  play.AddListener(play, [] { SceneHandler::LoadScene(SceneType::Game, "Menu"); });
}

}  // namespace belay::app
