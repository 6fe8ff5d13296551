#pragma once

namespace belay::economy {

// Fetches a bid for the banner and for the run's first rewarded and first interstitial load, and hands it to the
// mediation service. A failed bid is handed over too, and the load goes on.
class HeaderBiddingAdManager {
 public:
  static void AddSelf();
};

}  // namespace belay::economy
