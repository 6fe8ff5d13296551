/*
 * Sizes a border picture to the play area and flashes it to another colour and back; Init must
 * come before Fade, since it records the colour to return to.
 */
#include "gameplay/hud/hypercharge_overlay.h"

#include "engine/animation/tween.h"
#include "engine/scene/camera.h"

namespace belay::gameplay {

void HyperchargeOverlay::Init(float size_x, float size_y, float adBannerHeightWorld) {
  constexpr float kBorderScalePerHeight = 1.0f / 1200;
  // Raised by half the banner's height, to centre it on the area above the banner.
  GetNode().Sized(size_x, size_y).SetGlobalPosition3(Camera::Main().position + Vec3(0, adBannerHeightWorld / 2, 5));
  spriteRenderer->borderScale = size_y * kBorderScalePerHeight;
  _defaultColor = spriteRenderer->color;
}

void HyperchargeOverlay::Fade(bool withDelay) {
  // Stops a flash still running, so that two sequences do not fight over the colour.
  KillTweens(this);
  Sequence(this)
      .AppendInterval(withDelay ? fadeStartOffset : 0)
      .Append(TweenColor(*spriteRenderer, fadedColor, fadeDuration / 2))
      .Append(TweenColor(*spriteRenderer, _defaultColor, fadeDuration / 2));
}

}  // namespace belay::gameplay
