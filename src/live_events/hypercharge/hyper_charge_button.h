#pragma once

#include "engine/animation/animator.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/ui/vanu_button.h"

namespace belay::live_events {

// A dial that fills with the counted wins.
class HyperChargeProgressVisual : public Component {
 public:
  static constexpr const char* kProgressClip = "HyperChargeButtonProgressAnimation";

  float progressAnimationDuration = 0.35f;
  float progressAnimationDelay = 0.5f;
  float progressAnimationSFXDelay = 1.15f;
  Curve progressAnimationCurve = Curve::Eased(Ease::OutCubic);
  Handle<Text> progressText;
  Handle<Image> progressImage;
  // The fill amount that stands for full.
  float progressImageDeathEndValue = 1;
  Handle<Node> progressImageActive;
  Handle<Animator> animator;
  // For a warning, which always shows it full.
  bool prepareOnStart = false;
  Handle<Node> deactiveObject;
  Handle<Node> progressObject;
  Handle<Node> activeObject;
  Handle<Node> infoPanelParent;

  // After a win it shows the state before, for the animation to add to.
  void PrepareForButton(bool afterWin);
  void PlayProgressAnimation(Action onComplete);

 protected:
  void OnStart() override;

 private:
  float FillFor(int wins) const;
  void ShowCount(int wins);
  void ShowActive();
};

class HyperChargeButton : public Component {
 public:
  Handle<VanuButton> button;
  Handle<HyperChargeProgressVisual> progressVisual;

 protected:
  void OnCreate() override;
  void OnStart() override;
};

// Makes the play button crackle while the charge lasts.
class PlayButtonHyperChargeExtension : public Component {
 public:
  std::vector<Handle<Node>> effects;
  std::vector<Handle<Node>> onActivationEffects;

 protected:
  void OnStart() override;
};

}  // namespace belay::live_events
