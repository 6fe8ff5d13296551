#pragma once

#include "economy/ads/full_screen_ad_helper.h"
#include "framework/events/level_event_handler_name.h"

namespace belay::economy {

class InterstitialAdHelper final : public FullScreenAdHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"InterstitialAdHelper"};
  InterstitialAdHelper();

  void ShowAd(const AdCallerInfo& callerInfo, const AdCompletion& onComplete) override;
  static bool CanShowAd();
  static int GetActiveSessionShownAdCount();

 private:
  void OnHidden() override;

  bool _isNextInterAfterFail = false;
  // Only a win clears it, so that retries of one level share the cap.
  int _interAfterFailShowCountForCurrentLevel = 0;
};

}  // namespace belay::economy
