#pragma once

#include <set>

#include "economy/ads/full_screen_ad_helper.h"
#include "views/ad_button.h"

namespace belay::economy {

class RewardedAdHelper final : public FullScreenAdHelper {
 public:
  // How long a ticket takes to tear.
  static constexpr float SKIP_AD_ANIM_DURATION = views::kTicketTearSeconds;

  RewardedAdHelper() : FullScreenAdHelper(AdType::Rewarded) {}

  void ShowAd(const AdCallerInfo& callerInfo, const AdCompletion& onComplete) override;

 private:
  bool TrySkipRewarded(const AdCallerInfo& callerInfo, const AdCompletion& onComplete);
  void OnRewardReceived() override;
  void OnHidden() override;

  // The placements whose ticket is being spent.
  std::set<std::string> _busyRewardedTriggerIds;
};

}  // namespace belay::economy
