#pragma once

#include "engine/core/event.h"
#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "views/curved_collect_parameters.h"

namespace belay::views {

// A progress bar under the boosters, for live events to fill. It shows only while it holds something.
class BoosterSlider final : public Component {
 public:
  static Handle<BoosterSlider> Instance();
  // Raised once Instance is the new scene's.
  static inline constinit Event<> onAwake;

  Handle<Text> sliderText;
  Handle<Slider> slider;
  // A badge that flies from the bar; the event sets its target and its text.
  CurvedCollectParameters CollectParameters;

  void UpdateSlider(float ratio);
  void UpdateText(std::string text) { sliderText->SetText(std::move(text)); }

 protected:
  void OnCreate() override;
};

}  // namespace belay::views
