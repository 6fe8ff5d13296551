#pragma once

#include "economy/ads/ad_types.h"
#include "framework/startup/initializable.h"

namespace belay::economy {

// Starts the mediation service and, once that is ready, puts the format helpers behind AdManagerAdapter.
class AdManager {
 public:
  static void AddSelf();
  static void Initialize(InitializeCallback callback);

  // Game time since the last full-screen ad began, or since the start.
  static float GetCurrentAdInterval();
  static void ResetInterstitialInterval();
  // Before each load that goes through the networks.
  static void OnLoadTrigger(AdType type);
};

}  // namespace belay::economy
