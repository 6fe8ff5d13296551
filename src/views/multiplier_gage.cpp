/*
 * Builds a dial and turns its needle to match a multiplier, with the factor written on a plate
 * below.
 */
#include "views/multiplier_gage.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "ui_kit/kit.h"

namespace belay::views {

using namespace ui_kit;

std::string FactorText(float factor) { return "x" + FormatUpTo(factor, 1); }

void MultiplierGageVisual::UpdateVisuals(float targetMultiplier, bool shouldPlayAnimation) {
  multiplierText->SetText(FactorText(targetMultiplier));
  // Each whole factor turns the needle 7.5 degrees from 90: x2 gives 75, x4 gives 60.
  const float angle = 90 - 7.5f * targetMultiplier;
  // A tween still running would go on turning the needle away from the new angle.
  KillTweens(*gageImage);
  if (shouldPlayAnimation) {
    TweenRotation(*gageImage, angle, 1).SetEase(Ease::OutElastic);
  } else {
    gageImage->rotation = angle;
  }
}

MultiplierGageVisual& AddMultiplierGage(Node& parent) {
  constexpr float kHubY = -14;
  Node& root = parent.AddChild("MultiplierGage").Sized(Vec2(230));
  auto& gage = root.Add<MultiplierGageVisual>();
  AddImage(root, "multipliers/dial").GetNode().At(0, kHubY + 25);
  // The pivot near the needle's foot makes it turn about the hub; 90 is the angle of factor 0.
  gage.gageImage = AddImage(root, "multipliers/needle").GetNode().Pivoted({0.5f, 0.2f}).At(0, kHubY).Rotated(90);
  Node& plate = AddImage(root, InHue("kit/tag", Hue::Purple), {200, 84}).GetNode().At(0, -78);
  gage.multiplierText = AddText(plate, "", Outlined(62), {170, 76}).GetNode().Named("Factor").At(0, 6).Get<Text>();
  return gage;
}

}  // namespace belay::views
