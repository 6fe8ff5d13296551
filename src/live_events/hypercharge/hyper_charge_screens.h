#pragma once

#include "engine/text/text.h"
#include "engine/ui/slider.h"
#include "framework/ui/vanu_button.h"
#include "live_events/hypercharge/hyper_charge_in_game_screen_parameters.h"
#include "meta/presentation/curved_collect2.h"

namespace belay::live_events {

// The rules, and how far the player has got.
class HyperChargeScreen : public OnCompleteScreen {
 public:
  Handle<VanuButton> continueButton;
  Handle<VanuButton> exitButton;
  Handle<VanuButton> lockPanelBackButton;
  Handle<Slider> progressSlider;
  Handle<Text> progressText;
  // Takes the place of the continue button.
  Handle<Node> lockPanel;
  Handle<Text> lockText;
  Handle<Text> infoText;
  Handle<Node> activationInfoText;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
};

// Completes once the charge has flown into the play button.
class HyperChargeActivationScreen : public OnCompleteScreen {
 public:
  Handle<VanuButton> continueButton;
  Handle<Text> infoText;
  meta::CurvedCollect2Bucket collectParameters;

  void PrepareOnce() override;

 private:
  void OnContinue();
};

// Opens a charged level: lightning strikes each target, and the screen leaves by itself.
class HyperChargeInGameScreen : public BaseScreen {
 public:
  Handle<Node> canvasGroup;
  // Each puts a DirectionalLightning on its node.
  std::vector<Node::Builder> directionalLightningPrefabs;
  // Where bolts start: in world units from the middle of the view.
  Vec2 lightningStartMin{0};
  Vec2 lightningStartMax{0};
  float lightningStartZValue = 0;
  float lightningStartDelay = 0.5f;
  float lightningInterval = 0;
  float hideScreenDuration = 0.2f;
  float hideScreenDelay = 0.5f;

  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void Strike(const HyperChargeTargetPositionItem& target, bool is2D, Node& bolts);
};

}  // namespace belay::live_events
