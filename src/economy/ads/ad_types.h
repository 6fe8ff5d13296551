#pragma once

#include "engine/core/enum.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::economy {

BELAY_ENUM(AdType, Banner, BigBanner, Interstitial, VideoInterstitial, Rewarded);

struct AdPersistedTypes {
  // The mediation service has started at least once.
  static constexpr PersistedItem<bool> ContentRatingShown{"content_rating_shown", false};
  static constexpr PersistedItem<int> ActiveSessionShownInterstitialAdCount{"ActiveSessionShownInterstitialAdCount", 0};
  static constexpr PersistedItem<int> AdImpressionCountRewarded{"AdImpressionCountRewarded", 0};
  static constexpr PersistedItem<int> AdImpressionCountBanner{"AdImpressionCountBanner", 0};
  static constexpr PersistedItem<int> AdImpressionCountInterstitial{"AdImpressionCountInterstitial", 0};
  static constexpr PersistedItem<bool> RewardedTestAutoSuccess{"RewardedTestAutoSuccess", false};
  static constexpr PersistedItem<bool> InterstitialTestAutoSuccess{"InterstitialTestAutoSuccess", false};
  static constexpr PersistedItem<bool> OpenMediationDebugger{"OpenMediationDebugger", false};
};

// Empty, and a logged error, for a type that the game has no ad unit for.
std::string AdUnitOf(AdType type);

}  // namespace belay::economy
