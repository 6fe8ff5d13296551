#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace belay::sdk {

BELAY_ENUM(AdFormat, Banner, Interstitial, Rewarded);

struct AdWaterfall {
  std::string name;
  int64_t latencyMillis = 0;
};

struct AdInfo {
  // In US dollars.
  double revenue = 0;
  std::string revenuePrecision;
  std::string networkName;
  std::string networkPlacement;
  std::string adUnitId;
  std::string adFormat;
  std::string placement;
  std::string creativeId;
  std::string dspName;
  std::optional<AdWaterfall> waterfall;
};

struct AdError {
  std::string code;
  std::string message;
};

// What becomes of the ads of one format. Any may be left out.
struct AdCallbacks {
  std::function<void(const AdInfo&)> loaded;
  std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
  Action displayed;
  Action displayFailed;
  // The only one that may come on another thread.
  std::function<void(const AdInfo&)> revenuePaid;
  // Comes before `hidden`.
  Action rewardReceived;
  Action hidden;
};

// The ad mediation service. The stand-in shows house ads; closing one before its countdown ends earns no reward.
// While the service is unwell, loads fail and so does the display of an ad that is already loaded. A silent service
// keeps what it was asked to load or show, and answers once it is heard again.
class Mediation {
 public:
  static constexpr const char* kPlatformName = "house_mediation";
  static constexpr const char* kBidResponseKey = "header_bidding_response";
  static constexpr const char* kBidErrorKey = "header_bidding_error";

  static void SetHasUserConsent(bool hasConsent);
  static void SetDoNotSell(bool doNotSell);
  // Nothing when the player has given no answer for that provider.
  static std::optional<bool> GetAdditionalConsentStatus(int providerId);
  static void SetAudienceNetworkDataProcessingOptions(const std::vector<std::string>& options, int country, int state);

  static void SetSdkKey(std::string_view key);
  static void SetUserId(std::string_view id);
  static void Initialize(Action onReady);
  static bool IsInitialized();
  static bool IsTablet();
  static void ShowMediationDebugger();

  static void SetCallbacks(AdFormat format, AdCallbacks callbacks);
  static void SetLocalExtraParameter(const std::string& adUnitId, std::string_view key, std::string_view value);

  // The full-screen formats. None is ready while one is showing.
  static void Load(AdFormat format, const std::string& adUnitId);
  static bool IsReady(AdFormat format, const std::string& adUnitId);
  static void Show(AdFormat format, const std::string& adUnitId);

  // At the bottom centre. It loads, and reloads, by itself.
  static void CreateBanner(const std::string& adUnitId, Color background);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);
};

}  // namespace belay::sdk
