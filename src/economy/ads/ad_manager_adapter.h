#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "framework/inventory/inventory_helper.h"

namespace belay::economy {

BELAY_ENUM(ShowAdRequestType, Rewarded, Interstitial);
// Skipped: a ticket was used in place of the ad. Callers treat all but Failed as success.
BELAY_ENUM(AdShowResult, Success, Failed, Skipped);

struct AdCallerInfo {
  // The placement.
  std::string triggerId;
  std::string custom;
};

// May come seconds later, when the caller is gone: capture a handle.
using AdCompletion = std::function<void(AdShowResult)>;

// The only door to ads. Until the ad manager has registered its handlers, every request succeeds at once.
class AdManagerAdapter {
 public:
  using ShowHandler = std::function<void(const AdCallerInfo&, const AdCompletion&)>;

  static void ShowRewardedAd(const AdCallerInfo& callerInfo, AdCompletion onComplete);
  static void ShowInterstitialAd(const AdCallerInfo& callerInfo, AdCompletion onComplete);
  static void TriggerEvent(ShowAdRequestType type, const AdCallerInfo& callerInfo, AdCompletion onComplete);
  static bool IsAdReady(ShowAdRequestType type);

  static bool IsNoAd() { return InventoryHelper::GetInventoryItem(InventoryItemType::NoAds) > 0; }
  static void TriggerNoAdSuccess() { OnNoAdSuccess.Raise(); }
  static inline constinit Event<> OnNoAdSuccess;

  // The room kept for the banner at the bottom, in canvas units, whether or not one is showing.
  static float GetBannerAdOffset();
  // The provider of the banner's size in device pixels.
  static std::function<Vec2()>& GetAdSize();

  // A handler owes the completion exactly one call.
  static Subscription Register(ShowAdRequestType type, ShowHandler handler);
  static void Unregister(ShowAdRequestType type, Subscription subscription);
  // The query registered last answers.
  static void RegisterAdReadyEvent(ShowAdRequestType type, std::function<bool()> isReady);
};

}  // namespace belay::economy
