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
constexpr ServiceConsents kEveryone{true, true, true};

struct PersistedTypes {
  static constexpr PersistedItem<bool> IsConsentShowed{"IsConsentShowed", false};
  static constexpr PersistedItem<bool> IsAdNetworkDoNotSell{"IsAdNetworkDoNotSell", false};
  // The last answer on the consent service's sheet. It holds at every start, on every path, until the next answer.
  static constexpr PersistedItem<std::string> ConsentAnswer{"ConsentAnswer"};
};

constinit std::optional<ServiceConsents> settled;

bool ServiceConsents::*EntryOf(ConsentPurpose purpose) {
  switch (purpose) {
    case ConsentPurpose::Advertising: return &ServiceConsents::Advertising;
    case ConsentPurpose::Analytics: return &ServiceConsents::Analytics;
    case ConsentPurpose::Attribution: return &ServiceConsents::Attribution;
  }
  return nullptr;
}

std::optional<ServiceConsents> StoredAnswer() {
  return PersistenceManager::GetRecord<std::optional<ServiceConsents>>(PersistedTypes::ConsentAnswer);
}

// The choice not to sell, where the player has made one: its own row, or where that is missing or damaged, what their
// last answer on the consent service's sheet makes of it.
std::optional<bool> DoNotSellOnRecord() {
  if (const std::optional<bool> kept = PersistenceManager::Find(PersistedTypes::IsAdNetworkDoNotSell)) return kept;
  if (const std::optional<ServiceConsents> answer = StoredAnswer()) return !answer->Advertising;
  return std::nullopt;
}

// A service is allowed only by its own entry set true; "Deny all" allows nothing, whatever its entries say.
ServiceConsents ReadAnswer(const sdk::ConsentResponse& response) {
  ServiceConsents consents;
  if (response.userInteraction == sdk::UserInteraction::DenyAll) return consents;
  for (const ConsentPurpose purpose : EnumValues<ConsentPurpose>()) {
    const auto named = [&](const sdk::ServiceConsent& entry) { return entry.dataProcessor == EnumName(purpose); };
    const auto entry = std::ranges::find_if(response.consents, named);
    consents.*EntryOf(purpose) = entry != response.consents.end() && entry->status;
  }
  return consents;
}

// The ad network hears that the player consents only where they have, or where nobody is asked.
void Settle(const ServiceConsents& consents, const Action& onComplete) {
  settled = consents;
  consents.Advertising ? ConsentHelper::RequestAtt() : sdk::Mediation::SetHasUserConsent(false);
  Invoke(onComplete);
}

// Our own screen has the terms accepted once. What that means is given: everything where the country needs no more,
// nothing where it stands in for the consent service's sheet. An answer given on the sheet outranks both.
void AskOnOwnScreen(Action onComplete, ServiceConsents acceptance) {
  const ServiceConsents consents = StoredAnswer().value_or(acceptance);
  if (PersistenceManager::Get(PersistedTypes::IsConsentShowed)) return Settle(consents, onComplete);
  ScreenManager::ShowScreen(ScreenType::ConsentScreen, [onComplete, consents] {
    AnalyticsManager::SendEvent("consent_accepted");
    PersistenceManager::Set(PersistedTypes::IsConsentShowed, true);
    Settle(consents, onComplete);
  });
}

// A service that fails or never answers must not hold the splash: our own screen asks instead, and as nothing is
// stored the sheet asks again at the next start.
void AskThroughService(Action onComplete) {
  const auto waiting = std::make_shared<bool>(true);
  const auto onError = [=](const std::string& message) {
    Log::Debug("{}", message);
    if (std::exchange(*waiting, false)) AskOnOwnScreen(onComplete, {});
  };
  const auto onReady = [=](const sdk::ConsentStatus& status) {
    if (!std::exchange(*waiting, false)) return;
    const std::optional<ServiceConsents> stored = StoredAnswer();
    if (!status.bannerRequiredAtLocation) return Settle(stored.value_or(kEveryone), onComplete);
    // An answer from before the game kept them is unknown to it, so the sheet asks once more.
    if (!status.shouldCollectConsent && stored) return Settle(*stored, onComplete);
    sdk::Consent::ShowFirstLayer([onComplete](const sdk::ConsentResponse& response) {
      Settle(ConsentHelper::ApplyConsentResponse(response), onComplete);
    });
  };
  sdk::Consent::Initialize(onReady, onError);
  const auto timeUp = [waiting, onError] {
    if (*waiting) onError("The consent service's time is up");
  };
  CallAfter(kForever, kConsentServiceTimeout, timeUp, TimeBase::Real);
}

}  // namespace

bool ServiceConsents::Allows(ConsentPurpose purpose) const { return this->*EntryOf(purpose); }

void ConsentHelper::ProcessConsent(Action onComplete) {
  // Before a first answer the ad network hears nothing that it could take as leave to sell.
  if (const std::optional<bool> doNotSell = DoNotSellOnRecord()) sdk::Mediation::SetDoNotSell(*doNotSell);
  const auto& country = CountryHelper::GetCountryData();
  country && country->ShowConsentBanner ? AskThroughService(onComplete) : AskOnOwnScreen(onComplete, kEveryone);
}

bool ConsentHelper::IsWithheld(ConsentPurpose purpose) {
  const std::optional<ServiceConsents> consents = settled ? settled : StoredAnswer();
  return !consents.value_or(kEveryone).Allows(purpose);
}

void ConsentHelper::RequestAtt() { sdk::Mediation::SetHasUserConsent(true); }

void ConsentHelper::SetAdNetworkDoNotSell(bool value) {
  sdk::Mediation::SetDoNotSell(value);
  PersistenceManager::Set(PersistedTypes::IsAdNetworkDoNotSell, value);
  AnalyticsManager::SendEvent("set_do_not_sell", {}, {{"status", Value(value).ToText()}});
}

bool ConsentHelper::IsAdNetworkDoNotSell() { return DoNotSellOnRecord().value_or(false); }

// A refusal of advertising keeps the choice not to sell, or makes it; only consent to it clears the choice.
ServiceConsents ConsentHelper::ApplyConsentResponse(const sdk::ConsentResponse& response) {
  const ServiceConsents answer = ReadAnswer(response);
  SetAdNetworkDoNotSell(!answer.Advertising);
  PersistenceManager::SetRecord(PersistedTypes::ConsentAnswer, answer);
  Parameters consents;
  for (const sdk::ServiceConsent& consent : response.consents) {
    Log::Debug("{}: {}", consent.dataProcessor, consent.status);
    consents.TryAdd(consent.dataProcessor, Value(consent.status).ToText());
  }
  AnalyticsManager::SendEvent("consent_sdk", {},
                              {{"user_interaction", response.userInteraction},
                               {"controller_id", response.controllerId},
                               {"consents", DictionaryToJson(consents)}});
  return answer;
}

}  // namespace belay::inline framework
