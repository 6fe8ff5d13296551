#pragma once

#include "engine/render/image.h"

namespace belay::gameplay {

// A flash around the play area, in the world.
class HyperchargeOverlay final : public Component {
 public:
  bool showOnLevelLoad = true;
  Handle<Image> spriteRenderer;
  float fadeDuration = 0.8f;
  float fadeStartOffset = 0.1f;
  Color fadedColor;

  // In world units.
  void Init(float size_x, float size_y, float adBannerHeightWorld);
  void Fade(bool withDelay);

 private:
  Color _defaultColor;
};

}  // namespace belay::gameplay
