#pragma once

#include <string>
#include "engine/core/event.h"
#include "framework/inventory/inventory_helper.h"

namespace belay::economy {

// Skipped: a ticket was used in place of the ad.
BELAY_ENUM(AdShowResult, Success, Failed, Skipped);

struct AdCallerInfo {
  std::string triggerId;
  std::string custom;
};

class AdManagerAdapter {
 public:
  static inline constinit Event<> OnNoAdSuccess;

  // In canvas units.
  static float GetBannerAdOffset() { return 0; }
  static void ShowInterstitialAd(const AdCallerInfo&, std::function<void(AdShowResult)> onComplete) {
    Invoke(onComplete, AdShowResult::Success);
  }
  static bool IsNoAd() { return InventoryHelper::GetInventoryItem(InventoryItemType::NoAds) > 0; }
  static void ShowRewardedAd(const AdCallerInfo&, std::function<void(AdShowResult)> onComplete) {
    Invoke(onComplete, AdShowResult::Failed);
  }
};

}  // namespace belay::economy
