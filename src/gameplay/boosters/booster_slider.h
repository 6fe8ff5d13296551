#pragma once

#include "engine/core/event.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"

namespace belay::gameplay {

// A progress bar under the boosters, for live events to fill. It shows only while it holds something.
class BoosterSlider final : public Component {
 public:
  static Handle<BoosterSlider> Instance();
  // Raised once Instance is the new scene's.
  static inline constinit Event<> onAwake;

  Handle<Text> sliderText;
  Handle<Slider> slider;

  void UpdateSlider(float ratio);
  void UpdateText(std::string text) { sliderText->SetText(std::move(text)); }

 protected:
  void OnCreate() override;
};

}  // namespace belay::gameplay
