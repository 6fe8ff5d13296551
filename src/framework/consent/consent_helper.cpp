#include "framework/consent/consent_helper.h"

#include "analytics/analytics_manager.h"
#include "engine/core/routine.h"
#include "framework/backend/country_helper.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/screens/screen_manager.h"
#include "framework/services/extensions.h"
#include "sdk/mediation.h"

namespace belay::inline framework {
namespace {

constexpr float kConsentServiceTimeout = 15;

struct PersistedTypes {
  static constexpr PersistedItem<bool> IsConsentShowed{"IsConsentShowed", false};
  static constexpr PersistedItem<bool> IsAdNetworkDoNotSell{"IsAdNetworkDoNotSell", false};
};

// The ad network hears that the player consents once they have, or where nobody is asked.
void Consented(const Action& onComplete) {
  ConsentHelper::RequestAtt();
  Invoke(onComplete);
}

void AskOnOwnScreen(Action onComplete) {
  if (PersistenceManager::Get(PersistedTypes::IsConsentShowed)) return Consented(onComplete);
  ScreenManager::ShowScreen(ScreenType::ConsentScreen, [onComplete] {
    AnalyticsManager::SendEvent("consent_accepted");
    PersistenceManager::Set(PersistedTypes::IsConsentShowed, true);
    Consented(onComplete);
  });
}

// A service that fails or never answers must not hold the splash: our own screen asks instead.
void AskThroughService(Action onComplete) {
  const auto waiting = std::make_shared<bool>(true);
  const auto onError = [=](const std::string& message) {
    Log::Debug("{}", message);
    if (std::exchange(*waiting, false)) AskOnOwnScreen(onComplete);
  };
  const auto onReady = [=](const sdk::ConsentStatus& status) {
    if (!std::exchange(*waiting, false)) return;
    if (!status.bannerRequiredAtLocation || !status.shouldCollectConsent) return Consented(onComplete);
    sdk::Consent::ShowFirstLayer([onComplete](const sdk::ConsentResponse& response) {
      ConsentHelper::ApplyConsentResponse(response);
      if (response.userInteraction != sdk::UserInteraction::DenyAll) return Consented(onComplete);
      sdk::Mediation::SetHasUserConsent(false);
      Invoke(onComplete);
    });
  };
  sdk::Consent::Initialize(onReady, onError);
  CallAfter(
      kForever, kConsentServiceTimeout, [onError] { onError("The consent service's time is up"); }, TimeBase::Real);
}

}  // namespace

void ConsentHelper::ProcessConsent(Action onComplete) {
  sdk::Mediation::SetDoNotSell(IsAdNetworkDoNotSell());
  const auto& country = CountryHelper::GetCountryData();
  country && country->ShowConsentBanner ? AskThroughService(onComplete) : AskOnOwnScreen(onComplete);
}

void ConsentHelper::RequestAtt() { sdk::Mediation::SetHasUserConsent(true); }

void ConsentHelper::SetAdNetworkDoNotSell(bool value) {
  sdk::Mediation::SetDoNotSell(value);
  PersistenceManager::Set(PersistedTypes::IsAdNetworkDoNotSell, value);
  AnalyticsManager::SendEvent("set_do_not_sell", {}, {{"status", Value(value).ToText()}});
}

bool ConsentHelper::IsAdNetworkDoNotSell() { return PersistenceManager::Get(PersistedTypes::IsAdNetworkDoNotSell); }

void ConsentHelper::ApplyConsentResponse(const sdk::ConsentResponse& response) {
  SetAdNetworkDoNotSell(false);
  Parameters consents;
  for (const sdk::ServiceConsent& consent : response.consents) {
    Log::Debug("{}: {}", consent.dataProcessor, consent.status);
    consents.TryAdd(consent.dataProcessor, Value(consent.status).ToText());
  }
  AnalyticsManager::SendEvent("consent_sdk", {},
                              {{"user_interaction", response.userInteraction},
                               {"controller_id", response.controllerId},
                               {"consents", DictionaryToJson(consents)}});
}

}  // namespace belay::inline framework
