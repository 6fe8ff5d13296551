/*
 * Puts a bidding step in front of the mediation service's loads. AddSelf registers the network and
 * fills a load slot for each of three ad types; a loader returns true when it takes the load on
 * and false when it declines. After a bid is answered, the answer is attached to the ad unit and
 * then the real load or banner creation begins. The loaders do nothing until Init has set
 * isStarted.
 */
#include "economy/ads/header_bidding_ad_manager.h"

#include "economy/ads/banner_ad_helper.h"
#include "economy/ads/external_networks_adapter.h"
#include "framework/consent/consent_helper.h"
#include "framework/sdk_keys/sdk_key_manager.h"
#include "sdk/header_bidding.h"

namespace belay::economy {
namespace {

using Networks = AdManagerExternalNetworksAdapter;
using sdk::Mediation;

// A key without a value becomes an empty string, so callers need no check of their own.
std::string IdOf(SDKSettingsKey key) { return SDKKeyManager::GetValueForKey(key).value_or(""); }

// The network has no consent call of its own, so without consent to advertising it never starts and hears nothing;
// its loaders then pass every load on to the mediation service, as with its switch off.
bool isStarted = false;

void Init() {
  if (ConsentHelper::IsWithheld(ConsentPurpose::Advertising)) return;
  isStarted = true;
  sdk::HeaderBidding::Initialize(IdOf(SDKSettingsKey::PreBidAppID));
  sdk::HeaderBidding::SetMediationPlatform(Mediation::kPlatformName);
}

void AttachBid(AdType type, bool ok, const std::string& answer) {
  // The answer is stored under the response or the error key, depending on the outcome. This has
  // to come before the load of the same ad unit, which is meant to carry it.
  Mediation::SetLocalExtraParameter(AdUnitOf(type), ok ? Mediation::kBidResponseKey : Mediation::kBidErrorKey, answer);
}

std::function<bool()> FirstVideoLoader(AdType type, sdk::AdFormat format, SDKSettingsKey slot) {
  // The flag lives in the closure, so rewarded and interstitial ads each have a first load of
  // their own.
  return [=, isFirstLoad = true]() mutable {
    // The order matters: while the network is not started, the exchange is not reached, and the
    // first load is not used up.
    if (!isStarted || !std::exchange(isFirstLoad, false)) return false;
    sdk::HeaderBidding::Load({true, 320, 480, IdOf(slot)}, [type, format](bool ok, const std::string& answer) {
      Log::Debug("First ad {} with {}", ok ? "success" : "failed", answer);
      AttachBid(type, ok, answer);
      // Runs for a failed bid too; otherwise the load that was taken on by returning true would
      // end here.
      Mediation::Load(format, AdUnitOf(type));
    });
    Log::Debug("--- LoadFirst{}Ad", type);
    return true;
  };
}

bool LoadBanner() {
  // Unlike the video loaders, this one asks for a bid on each load.
  if (!isStarted) return false;
  // Tablets ask for 728x90 and other devices for 320x50, each under its own slot id.
  const sdk::BidRequest request = Mediation::IsTablet()
                                      ? sdk::BidRequest{false, 728, 90, IdOf(SDKSettingsKey::PreBidBigBannerAdID)}
                                      : sdk::BidRequest{false, 320, 50, IdOf(SDKSettingsKey::PreBidBannerAdID)};
  sdk::HeaderBidding::Load(request, [](bool ok, const std::string& answer) {
    AttachBid(AdType::Banner, ok, answer);
    BannerAdHelper::CreateBannerAd();
  });
  return true;
}

}  // namespace

void HeaderBiddingAdManager::AddSelf() {
  constexpr Network kSelf = Network::HeaderBidding;
  Networks::RegisterExternalNetwork(kSelf, Init);
  Networks::SlotsOf(AdType::Rewarded, kSelf).load =
      FirstVideoLoader(AdType::Rewarded, sdk::AdFormat::Rewarded, SDKSettingsKey::PreBidRewardedAdID);
  Networks::SlotsOf(AdType::Interstitial, kSelf).load =
      FirstVideoLoader(AdType::Interstitial, sdk::AdFormat::Interstitial, SDKSettingsKey::PreBidInterAdID);
  Networks::SlotsOf(AdType::Banner, kSelf).load = LoadBanner;
}

}  // namespace belay::economy
