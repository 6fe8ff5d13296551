/*
 * Builds the game scene's interface in one pass: the controller's node first, then the canvas with
 * its HUD, the booster bar and the hypercharge overlay. Helpers that take the HUD need the
 * UIManager to exist before them; the booster bar instead returns its nodes, which are wired here.
 */
#include "gameplay/hud/level_interface.h"

#include "framework/screens/screen_manager.h"
#include "gameplay/boosters/booster_bar_view.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/hud/freeze_booster_snow_ball.h"
#include "gameplay/hud/hud_view.h"
#include "gameplay/hud/hypercharge_overlay.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {
namespace {

// The glow starts at alpha 0, so it is unseen until something raises it, while fadedColor keeps
// the colour as given.
HyperchargeOverlay& AddHyperchargeOverlay(Node& scene, Color color) {
  Image& glow = AddImage(scene, "board/vignette");
  glow.color = color.WithAlpha(0);
  auto& overlay =
      glow.GetNode().Named("HyperchargeOverlay").SortedAt(SortingLayer::Interface, -1).Add<HyperchargeOverlay>();
  overlay.spriteRenderer = glow;
  overlay.fadedColor = color;
  return overlay;
}

}  // namespace

void AddLevelInterface(Node& scene) {
  auto& controller = scene.AddChild("GameController").Add<GameController>();

  Node& canvas = scene.AddCanvas("Hud", SortingLayer::Interface);
  canvas.tag = kMainCanvasTag;
  auto& hud = canvas.Add<UIManager>();
  AddHudWeather(canvas, hud);
  // Under the bars, so that the ball flies into the timer rather than over its digits.
  hud.boosterFreezeSnowBall = AddSnowBall(canvas);
  Node& safeArea = AddSafeArea(canvas);
  AddHudBar(safeArea, hud);

  const BoosterBar bar = AddBoosterBar(safeArea);
  // The names cross over: useFreezeButton becomes the button whose click sets off the freeze, and
  // freezeButton the one the snowball flies from.
  hud.boosterTimeFreezeButton = bar.useFreezeButton;
  hud.boosterTimeFreezeButton2 = bar.freezeButton;
  hud.boosterBar = bar.node;

  controller.hyperchargeOverlay = AddHyperchargeOverlay(scene, hud.hudBgHyperChargeColor);
}

}  // namespace belay::gameplay
