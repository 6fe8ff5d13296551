/*
 * Builds the splash scene, with a bobbing logo and three swaying climbers over the mountains, and
 * puts SplashController on its canvas.
 */
#include "app/scenes/scenes.h"
#include "framework/launch/splash_controller.h"
#include "ui_kit/kit.h"
#include "ui_kit/scenery.h"

namespace belay::app {

using namespace ui_kit;

void BuildInitialScene(Node& root) {
  Node& canvas = root.AddCanvas("Splash", SortingLayer::Interface);
  AddMountainScenery(canvas);
  Node& logo = AddImage(canvas, "scenery/logo").GetNode().At(0, 640).Scaled(0.95f);
  Animate(logo, Bob(logo, 18, 3));

  const Hue hues[] = {Hue::Blue, Hue::Red, Hue::Yellow};
  // The climbers stand at x -290, 0 and 290. Sway's last argument is 2, 2.4 and 2.8, so they do
  // not move in step.
  for (int i = 0; i < 3; ++i) {
    const char* pose = i == 1 ? "board/climber_cheer" : "board/climber";
    Node& climber =
        AddImage(canvas, InHue(pose, hues[i])).GetNode().Docked(kBottom, (i - 1) * 290.0f, i == 1 ? 440 : 480);
    Animate(climber.Scaled(i == 1 ? 1 : 0.85f), Sway(climber, 2.5f, 2 + 0.4f * i));
  }
  canvas.Add<SplashController>();
}

}  // namespace belay::app
