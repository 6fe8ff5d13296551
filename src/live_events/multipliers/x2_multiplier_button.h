#pragma once

#include "engine/render/image.h"
#include "live_events/feature_framework/vanu_feature_hub.h"
#include "live_events/multipliers/multiplier_collectibles.h"

namespace belay::live_events {

// The ribbon that says what the next x2 grant is: free, or ten minutes.
class X2MultiplierVisualUpdater : public Component {
 public:
  Handle<Text> timeText;
  Handle<Image> ribbonImage;

  void Prepare();
};

// Opens the x2 pop-up, and glows and counts down while x2 runs.
class X2MultiplierButton : public BaseVanuFeatureSagaButton {
 public:
  Handle<Node> visuals;
  Handle<MultiplierCollectible> multiplierCollectible;
  Handle<Animator> multiplierAnimator;
  Handle<X2MultiplierVisualUpdater> visualUpdater;
  Handle<Text> remainingText;

  using BaseVanuFeatureSagaButton::UpdateButtonVisuals;
  VanuFeature GetFeature() const override { return VanuFeature::X2Multiplier; }
  void PlayAppearAnimation() override;
  // The intro is over.
  void OnCollectEnd() { _isIntro = false; }
  // Sends an x2 token to the gage, unless x2 is running.
  void TakeX2Multiplier();

 protected:
  void OnCreate() override;
  void OnClick() override;
  void Prepare(bool isFeatureEnabled) override;
  void UpdateButtonVisuals(bool isFeatureEnabled) override;
  // The free grant comes back at midnight.
  void OnTimeUpdate() override { visualUpdater->Prepare(); }

 private:
  void OnSecondsChanged(int seconds);

  std::optional<int> _lastAmount;
  bool _isIntro = false;
  bool _isActive = false;
};

Node& AddX2Button(Node& parent);

}  // namespace belay::live_events
