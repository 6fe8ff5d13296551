/*
 * Brings up the mediation service at game start and connects the ad formats to the rest of the
 * game. AddSelf queues Initialize with the start-up system; Initialize stores the callback,
 * configures the service and starts it, and OnSdkReady then builds the format helpers and
 * registers the full-screen ones with AdManagerAdapter. All of this shares one static State, whose
 * helpers stay empty until OnSdkReady has run, so code that can run earlier tests them first.
 * Start-up is reported complete by OnSdkReady or by a timer of eight seconds, whichever comes
 * first.
 */
#include "economy/ads/ad_manager.h"

#include "analytics/analytics_manager.h"
#include "economy/ads/banner_ad_helper.h"
#include "economy/ads/external_networks_adapter.h"
#include "economy/ads/interstitial_ad_helper.h"
#include "economy/ads/rewarded_ad_helper.h"
#include "economy/purchases/iap_helper.h"
#include "engine/core/routine.h"
#include "framework/consent/consent_helper.h"
#include "framework/debug/debug_options.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/startup/initializer.h"
#include "sdk/services.h"

namespace belay::economy {
namespace {

using sdk::Mediation;

constexpr int kAudienceNetworkConsentProvider = 89;
// After this the game starts without the mediation service, which joins in whenever it is ready.
constexpr float kStartTimeoutSeconds = 8;

struct State {
  InitializeCallback onInitialized;
  double intervalStart = 0;
  std::optional<RewardedAdHelper> rewardedAdHelper;
  std::optional<InterstitialAdHelper> interstitialAdHelper;
  std::optional<BannerAdHelper> bannerAdHelper;
};

State& Manager() {
  static State state;
  return state;
}

// Both OnSdkReady and the timer end here, hence InvokeOnce: one start-up is to be reported one
// time, whichever of them is late.
void CompleteStartUp() { InvokeOnce(Manager().onInitialized, InitializableType::InAppAdvertisement); }

// Both registrations keep the helper's address, so it must not move or be rebuilt afterwards. The
// optionals in the static State hold it in place.
void Serve(ShowAdRequestType type, FullScreenAdHelper& helper) {
  AdManagerAdapter::Register(type, std::bind_front(&FullScreenAdHelper::ShowAd, &helper));
  AdManagerAdapter::RegisterAdReadyEvent(type, [&helper] { return helper.IsAdReady(); });
}

void OnSdkReady() {
  AnalyticsManager::SendEvent("max_sdk_initialized");
  const bool isRefused = ConsentHelper::IsWithheld(ConsentPurpose::Advertising);
  if (isRefused || Mediation::GetAdditionalConsentStatus(kAudienceNetworkConsentProvider) == false) {
    Mediation::SetAudienceNetworkDataProcessingOptions({"LDU"}, 0, 0);
  }
  if (PersistenceManager::Get(AdPersistedTypes::OpenMediationDebugger)) Mediation::ShowMediationDebugger();

  State& state = Manager();
  state.rewardedAdHelper.emplace();
  state.interstitialAdHelper.emplace();
  state.bannerAdHelper.emplace();
  // AddSelf reads this in later runs: once the service has started a single time, its start no
  // longer holds the loading screen.
  PersistenceManager::Set(AdPersistedTypes::ContentRatingShown, true);
  Serve(ShowAdRequestType::Interstitial, *state.interstitialAdHelper);
  Serve(ShowAdRequestType::Rewarded, *state.rewardedAdHelper);

  // These are refused unless the game started without the service, when the first loads found nobody to do them.
  AdManagerExternalNetworksAdapter::TryLoadAd(AdType::Interstitial);
  AdManagerExternalNetworksAdapter::TryLoadAd(AdType::Rewarded);
  // Comes last because the external networks adapter waits for this start-up and then loads the
  // formats, which needs the helpers built above.
  CompleteStartUp();
}

void OnIAP(const IAPTrack& track) {
  if (!track.BoughtItem.Grants(InventoryItemType::NoAds)) return;
  // A purchase can come before the service is ready, when there is no banner to hide; the event is
  // raised all the same.
  if (Manager().bannerAdHelper) Manager().bannerAdHelper->HideBanner();
  AdManagerAdapter::TriggerNoAdSuccess();
}

void AddDebugOptions() {
  DebugCategory& options =
      DebugCategory::Named("Ads").AddAction("OpenMediationDebugger", Mediation::ShowMediationDebugger);
  // The item is captured by value, since the debug page calls these two functions long after the
  // parameter is gone.
  const auto addSwitch = [&options](const char* name, PersistedItem<bool> item) {
    options.AddBool(
        name, [item] { return PersistenceManager::Get(item); }, [item](bool on) { PersistenceManager::Set(item, on); });
  };
  addSwitch("MediationDebuggerOnStartup", AdPersistedTypes::OpenMediationDebugger);
  addSwitch("RewardedAdTestAutoSuccess", AdPersistedTypes::RewardedTestAutoSuccess);
  addSwitch("InterstitialAdTestAutoSuccess", AdPersistedTypes::InterstitialTestAutoSuccess);
}

}  // namespace

void AdManager::AddSelf() {
  const bool hasStartedBefore = PersistenceManager::Get(AdPersistedTypes::ContentRatingShown);
  Initializer::AddToInitializables(
      {InitializableType::InAppAdvertisement,
       {},
       Initialize,
       hasStartedBefore ? InitializationMode::UnHoldLoadingScreen : InitializationMode::HoldLoadingScreen});
  AddDebugOptions();
}

void AdManager::Initialize(InitializeCallback callback) {
  // Stored before the service and the timer are started, because both lead to CompleteStartUp,
  // which uses it.
  Manager().onInitialized = std::move(callback);
  ResetInterstitialInterval();
  Mediation::SetSdkKey(sdk::Setting("MEDIATION_KEY"));
  if (!ConsentHelper::IsWithheld(ConsentPurpose::Advertising)) Mediation::SetUserId(VanuIdHelper::GetID());
  Mediation::Initialize(OnSdkReady);
  CallAfter(kForever, kStartTimeoutSeconds, CompleteStartUp, TimeBase::Real);
  IAPHelper::OnItemBought.Subscribe(kForever, OnIAP);
  AdManagerAdapter::GetAdSize() = [] { return Mediation::IsTablet() ? Vec2(728, 90) : Vec2(320, 50); };
}

float AdManager::GetCurrentAdInterval() {
  return static_cast<float>(Time::SinceStart(TimeBase::Game) - Manager().intervalStart);
}

void AdManager::ResetInterstitialInterval() { Manager().intervalStart = Time::SinceStart(TimeBase::Game); }

// Does nothing for the banner types, nor before OnSdkReady has built the helpers.
void AdManager::OnLoadTrigger(AdType type) {
  State& state = Manager();
  if (type == AdType::Rewarded && state.rewardedAdHelper) state.rewardedAdHelper->OnLoadAdTrigger();
  if (type == AdType::Interstitial && state.interstitialAdHelper) state.interstitialAdHelper->OnLoadAdTrigger();
}

}  // namespace belay::economy
