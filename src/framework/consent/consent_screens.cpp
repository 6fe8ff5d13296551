/*
 * Wires the buttons of the consent, privacy settings and do-not-sell screens to legal pages, to
 * other screens and to ConsentHelper. Most go through one binder that runs an action and then
 * hides the screen. The link and copy buttons of ConsentScreen leave it open, because the opened
 * address is shown there.
 */
#include "framework/consent/consent_screens.h"

#include "analytics/analytics_manager.h"
#include "engine/platform/device.h"
#include "framework/backend/country_helper.h"
#include "framework/consent/consent_helper.h"
#include "framework/screens/screen_manager.h"
#include "framework/sdk_keys/sdk_key_manager.h"

namespace belay::inline framework {
namespace {

constexpr const char* kCopyLabel = "Copy";

// The event is sent even when the key has no address, so it counts clicks and not pages opened.
// The empty return tells the caller which it was.
std::optional<std::string> OpenLink(SDKSettingsKey key, std::string_view eventName) {
  const auto url = SDKKeyManager::GetValueForKey(key);
  if (url) Device::OpenUrl(*url);
  AnalyticsManager::SendEvent(eventName);
  return url;
}

// Every button of these screens does its one thing and closes the screen.
void BindClosing(BaseScreen& screen, VanuButton& button, Action action = {}) {
  button.AddListener(screen, [&screen, action] {
    Invoke(action);
    screen.HideScreen();
  });
}

}  // namespace

std::optional<std::string> OpenPrivacyPolicy() {
  return OpenLink(SDKSettingsKey::PrivacyPolicyURL, "privacy_policy_url_clicked");
}

std::optional<std::string> OpenTermsOfService() {
  return OpenLink(SDKSettingsKey::TermsOfServiceURL, "terms_of_service_url_clicked");
}

void ConsentScreen::PrepareOnce() {
  BindClosing(*this, *acceptButton, [this] { TriggerOnComplete(); });
  termsButton->AddListener(this, [this] { ShowAddress(OpenTermsOfService()); });
  privacyButton->AddListener(this, [this] { ShowAddress(OpenPrivacyPolicy()); });
  copyButton->AddListener(this, [this] {
    Device::SetClipboard(addressText->GetText());
    copyButton->GetNode().GetInChildren<Text>()->SetText("Copied!");
  });
  addressPanel->SetActive(false);
}

void ConsentScreen::ShowAddress(const std::optional<std::string>& url) {
  addressPanel->SetActive(url.has_value());
  if (!url) return;
  addressText->SetText(*url);
  // Undoes the "Copied!" of an earlier click, as the new address has not been copied yet.
  copyButton->GetNode().GetInChildren<Text>()->SetText(kCopyLabel);
}

void PrivacySettingsScreen::PrepareOnce() {
  BindClosing(*this, *exitButton);
  BindClosing(*this, *privacyButton, OpenPrivacyPolicy);
  BindClosing(*this, *termsButton, OpenTermsOfService);
  BindClosing(*this, *doNotSellButton, [] { ScreenManager::ShowScreen(ScreenType::DoNotSellScreen); });
  const auto& country = CountryHelper::GetCountryData();
  // Shown only when a lookup has succeeded and its answer asks for it; without country data the
  // button is hidden.
  doNotSellButton->GetNode().SetActive(country && country->ShowDoNotSell);
}

void DoNotSellScreen::PrepareOnce() {
  // Closing makes no choice, so the one on record stays as it was.
  BindClosing(*this, *closeButton);
  BindClosing(*this, *sellButton, [] { ConsentHelper::SetAdNetworkDoNotSell(false); });
  BindClosing(*this, *doNotSellButton, [] { ConsentHelper::SetAdNetworkDoNotSell(true); });
}

}  // namespace belay::inline framework
