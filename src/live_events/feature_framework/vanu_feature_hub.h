#pragma once

#include "framework/ui/vanu_button.h"
#include "live_events/feature_framework/base_vanu_feature.h"
#include "meta/flow/flow_item.h"

namespace belay::live_events {

// A feature's button on the level map. It is hidden until the menu flow has found the feature enabled.
class BaseVanuFeatureSagaButton : public Component {
 public:
  Handle<Node> notificationIcon;
  Handle<VanuButton> vanuButton;
  Handle<Node> tutorialHand;

  virtual VanuFeature GetFeature() const = 0;
  virtual void PlayAppearAnimation() = 0;
  void UpdateButtonVisuals() { UpdateButtonVisuals(_feature->IsFeatureEnabled()); }
  // Shows the hand once on a device, and hides it at any other call.
  void UpdateTutorialHand();

 protected:
  void OnCreate() override;
  virtual void OnClick() = 0;
  virtual void Prepare(bool /*isFeatureEnabled*/) {}
  virtual void UpdateButtonVisuals(bool isFeatureEnabled);
  // Once a second.
  virtual void OnTimeUpdate() {}

 private:
  BaseVanuFeature* _feature = nullptr;
};

class VanuFeatureHubHelper {
 public:
  // The features are made at the first call. Throws for one that has no class.
  static BaseVanuFeature& GetFeatureManager(VanuFeature featureType);
  // A button is forgotten when it is destroyed. A second one for a feature is logged and ignored.
  static void RegisterSagaButton(BaseVanuFeatureSagaButton& sagaButton, VanuFeature feature);
  // Null when the scene has none.
  static BaseVanuFeatureSagaButton* GetSagaButton(VanuFeature feature);
};

class BaseVanuFeatureFlowItem : public meta::IFlowItem {
 public:
  virtual VanuFeature GetFeatureType() const = 0;
  // Evaluates the feature anew and refreshes its button. Completing is left to the override.
  void Process(Action onComplete) override;

 protected:
  BaseVanuFeature* _feature = nullptr;
};

}  // namespace belay::live_events
