#pragma once

#include "engine/core/record.h"

namespace belay::inline framework {

// The table names its rows by these names.
BELAY_ENUM(SDKSettingsKey, AttributionSDKKey = 1, AttributionAppID, PreBidAppID, PreBidRewardedAdID, PreBidBannerAdID,
           PreBidBigBannerAdID, PreBidInterAdID, BidFloorLowID, BidFloorMediumID, BidFloorHighID, BannerID,
           InterstitialID, RewardedID, StoreID, PrivacyPolicyURL, TermsOfServiceURL);

struct SDKKeyData {
  std::string key;
  bool hasAndroidValue = false;
  bool hasIosValue = false;
  std::string androidValue;
  std::string iosValue;
  BELAY_RECORD(key, hasAndroidValue, hasIosValue, androidValue, iosValue);
};

struct SDKKeyDataContainer {
  std::vector<SDKKeyData> Items;
  BELAY_RECORD(Items);
};

// The ids that outside services know the game by, and its legal links. The shipped table "SDKKeyData" holds
// placeholders; the setting BELAY_SDK_KEYS names a file of real ones to use in its place.
class SDKKeyManager {
 public:
  static std::optional<std::string> GetValueForKey(SDKSettingsKey key);
  // Logs each setting that claims a value and has none.
  static void CheckForData();

  // For whoever edits the table.
  static SDKKeyDataContainer GetDefaultSDKKeyDataContainer();
  // Whether the table is complete; logs its first gap.
  static bool ProcessSDKKeys();
  // Values are masked.
  static void DebugSDKKeys();
};

}  // namespace belay::inline framework
