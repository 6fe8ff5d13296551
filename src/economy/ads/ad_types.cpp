/*
 * Looks up the ad unit of a format among the SDK keys; a supported format whose key has no value
 * also gives an empty string, but without a logged error.
 */
#include "economy/ads/ad_types.h"

#include "framework/sdk_keys/sdk_key_manager.h"

namespace belay::economy {

std::string AdUnitOf(AdType type) {
  const auto valueOf = [](SDKSettingsKey key) { return SDKKeyManager::GetValueForKey(key).value_or(""); };
  switch (type) {
    case AdType::Banner: return valueOf(SDKSettingsKey::BannerID);
    case AdType::Interstitial: return valueOf(SDKSettingsKey::InterstitialID);
    case AdType::Rewarded: return valueOf(SDKSettingsKey::RewardedID);
    default: Log::Error("Ad type not supported for ad revenue tracking"); return {};
  }
}

}  // namespace belay::economy
