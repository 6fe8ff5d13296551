/*
 * Owns the feature objects, remembers which map button belongs to which feature, and implements
 * what those buttons and the menu flow items share. A flow item evaluates its feature and then
 * refreshes the button, while a button by itself just reads the state last evaluated. The two find
 * each other through the registry, so either can exist without the other.
 */
#include "live_events/feature_framework/vanu_feature_hub.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/services/timer_helper.h"
#include "live_events/multipliers/multiplier_manager.h"

namespace belay::live_events {
namespace {

// One object for each feature.
struct VanuFeatureHub {
  MultiplierManager multiplierManager;
  // Points into this same object, so the hub must not be copied, and the managers must be declared
  // before the list. A new feature needs a member and an entry here.
  std::vector<BaseVanuFeature*> features{&multiplierManager};
};

Handle<BaseVanuFeatureSagaButton>& SagaButtonOf(VanuFeature feature) {
  static std::map<VanuFeature, Handle<BaseVanuFeatureSagaButton>> buttons;
  // Looking up an unknown feature adds an empty handle, which callers see as no button.
  return buttons[feature];
}

}  // namespace

BaseVanuFeature& VanuFeatureHubHelper::GetFeatureManager(VanuFeature featureType) {
  // Never deleted, so references handed out stay valid for the rest of the run.
  static auto* hub = new VanuFeatureHub;
  for (BaseVanuFeature* feature : hub->features) {
    if (feature->GetFeatureType() == featureType) return *feature;
  }
  throw std::logic_error("No live feature is built for " + EnumName(featureType));
}

void VanuFeatureHubHelper::RegisterSagaButton(BaseVanuFeatureSagaButton& sagaButton, VanuFeature feature) {
  if (SagaButtonOf(feature)) return Log::Error("{} has a button on the map already", feature);
  SagaButtonOf(feature) = sagaButton;
}

BaseVanuFeatureSagaButton* VanuFeatureHubHelper::GetSagaButton(VanuFeature feature) {
  return SagaButtonOf(feature).Get();
}

void BaseVanuFeatureFlowItem::Process(Action /*onComplete*/) {
  _feature = &VanuFeatureHubHelper::GetFeatureManager(GetFeatureType());
  // Must come before the refresh, which reads the state that this stores.
  _feature->StateManager().ProcessFeatureState();
  if (auto* button = VanuFeatureHubHelper::GetSagaButton(GetFeatureType())) button->UpdateButtonVisuals();
}

void BaseVanuFeatureSagaButton::OnCreate() {
  // Set first, because the updates below use it.
  _feature = &VanuFeatureHubHelper::GetFeatureManager(GetFeature());
  VanuFeatureHubHelper::RegisterSagaButton(*this, GetFeature());
  TimerHelper::RegisterToTimer(this, [this] { OnTimeUpdate(); });
  UpdateButtonVisuals();
  UpdateTutorialHand();
  vanuButton->AddListener(this, [this] { OnClick(); });
  // By the time of a click the saved flag is set, so this second call hides the hand.
  vanuButton->AddListener(this, [this] { UpdateTutorialHand(); });
  Prepare(_feature->IsFeatureEnabled());
}

void BaseVanuFeatureSagaButton::UpdateButtonVisuals(bool isFeatureEnabled) {
  GetNode().SetActive(isFeatureEnabled);
  if (_feature->ShouldShowNotification()) notificationIcon->SetActive(true);
}

void BaseVanuFeatureSagaButton::UpdateTutorialHand() {
  const std::string key = EnumName(GetFeature()) + "_IsTutorialHandEverShown";
  const PersistedItem<int> everShown{key, 0};
  const bool show = _feature->ShouldShowTutorialHand() && PersistenceManager::Get(everShown) == 0;
  tutorialHand->SetActive(show);
  // Saved when the hand appears and not when it is followed, so leaving the map without a click
  // uses up the showing too.
  if (show) PersistenceManager::Set(everShown, 1);
}

}  // namespace belay::live_events
