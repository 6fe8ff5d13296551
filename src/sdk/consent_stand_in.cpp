/*
 * Keeps the player's consent answer in the preferences and serves the consent calls from it.
 * ShowFirstLayer opens a sheet whose buttons call RecordAnswer, which saves and journals the
 * choice and builds the response. The saved key then stops Initialize from asking for consent and
 * decides what GetTrackingStatus reports.
 */
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "sdk/consent.h"
#include "sdk/services.h"
#include "sdk/sheet.h"

namespace belay::sdk {
namespace {

constexpr const char* kAnswerKey = "stand_in_consent_answer";

ConsentResponse RecordAnswer(UserInteraction interaction) {
  Preferences::SetString(kAnswerKey, EnumName(interaction));
  Journal(Service::consent, "answer", {{"interaction", EnumName(interaction)}});
  // AcceptAll grants all three services, Granular grants Analytics and Attribution but not
  // Advertising, and DenyAll grants none.
  const bool ads = interaction == UserInteraction::AcceptAll;
  const bool measurement = interaction != UserInteraction::DenyAll;
  return {{{"Analytics", measurement}, {"Attribution", measurement}, {"Advertising", ads}}, interaction, NewGuid()};
}

}  // namespace

void Consent::Initialize(std::function<void(const ConsentStatus&)> onReady,
                         std::function<void(const std::string&)> onError) {
  Journal(Service::consent, "initialize");
  AnswerLater(Service::consent, [onReady, onError](bool ok) {
    if (!ok) return Invoke(onError, "The consent service did not answer");
    Invoke(onReady, ConsentStatus{true, !Preferences::HasKey(kAnswerKey)});
  });
}

void Consent::ShowFirstLayer(std::function<void(const ConsentResponse&)> onDismiss) {
  const auto answerWith = [&](UserInteraction interaction) {
    // The callback and the interaction are captured by copy, since a button can be pressed after
    // ShowFirstLayer has returned.
    return [onDismiss, interaction] { Invoke(onDismiss, RecordAnswer(interaction)); };
  };
  ShowSheet({.name = "ConsentSheet",
             .title = "Your privacy",
             .body = "May we use your data to measure how the game is played and to choose your ads? "
                     "You can play whatever you answer.",
             .buttons = {{"Accept", "Accept all", answerWith(UserInteraction::AcceptAll)},
                         {"MeasurementOnly", "Measurement only", answerWith(UserInteraction::Granular)},
                         {"Deny", "Deny all", answerWith(UserInteraction::DenyAll)}}});
}

void Consent::GetTrackingStatus(std::function<void(TrackingStatus)> onStatus) {
  // The health flag is ignored because the status comes from the saved answer alone.
  AnswerLater(Service::consent, [onStatus](bool) {
    const auto answer = ParseEnum<UserInteraction>(Preferences::GetString(kAnswerKey));
    if (!answer) return Invoke(onStatus, TrackingStatus::NOT_DETERMINED);
    // Granular allows measurement but no ads, so it reports DENIED, as DenyAll does.
    Invoke(onStatus, answer == UserInteraction::AcceptAll ? TrackingStatus::AUTHORIZED : TrackingStatus::DENIED);
  });
}

}  // namespace belay::sdk
