#pragma once

#include "framework/screens/base_screen.h"
#include "live_events/multipliers/x2_multiplier_button.h"
#include "meta/presentation/curved_collect2.h"

namespace belay::live_events {

BELAY_ENUM(ScreenOpenType, Flow, Button);

struct MultiplierPopUpParameters : OnCompleteScreenParameters {
  ScreenOpenType screenOpenType{};
};

// Grants the timed x2 item: free once a day, otherwise for an ad. It completes when the item has landed.
class MultiplierPopUp : public OnCompleteScreen {
 public:
  Handle<VanuButton> cancelButton;
  Handle<VanuButton> nonFreeButton;
  Handle<VanuButton> freeButton;
  Handle<Node> trophyRow;
  Handle<Node> tutorialHand;
  Handle<Text> introText;
  Handle<Text> multiplierLengthText;
  Handle<X2MultiplierVisualUpdater> visualUpdater;
  // Plays "Close".
  Handle<Animator> screenCloseAnimation;
  meta::CurvedCollect2Bucket flight;

  static void Show(ScreenOpenType openType, Action onComplete = {});
  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void ClaimFree();
  void ClaimRewarded();
  void OnAdWatched();
  void PlayCollect(bool hasX2);
};

// Presents the x2 button, and hands its completion on to the pop-up.
class MultiplierIntroScreen : public OnCompleteScreen {
 public:
  static constexpr float kAwaitAfterCollectHit = 1;

  meta::CurvedCollect2Bucket flight;
  Handle<Animator> disappearAnimation;

  void OnContinueClick();

 private:
  void OnArrived();

  bool _isCollected = false;
};

// Flies the waiting tokens to the gage.
class MultiplierFlowItem : public meta::IFlowItem {
 public:
  explicit MultiplierFlowItem(bool afterWin) : _afterWin(afterWin) {}
  void Process(Action onComplete) override;

 private:
  bool _afterWin;
};

class MultiplierIntroFlowItem : public BaseVanuFeatureFlowItem {
 public:
  VanuFeature GetFeatureType() const override { return VanuFeature::X2Multiplier; }
  void Process(Action onComplete) override;
};

// Offers x2 after every sixth level. The final one of its group does so even while x2 runs.
class MultiplierIntroFlowItemAfterSegmentation : public meta::IFlowItem {
 public:
  MultiplierIntroFlowItemAfterSegmentation(bool afterWin, bool isFinal) : _afterWin(afterWin), _isFinal(isFinal) {}
  bool ShouldProcess(bool isAfterWin) override;
  void Process(Action onComplete) override;

 private:
  bool _afterWin;
  bool _isFinal;
};

void RegisterMultiplierViews();

}  // namespace belay::live_events
