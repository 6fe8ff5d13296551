#pragma once

#include "economy/ads/ad_types.h"
#include "framework/startup/initializable.h"
#include "sdk/mediation.h"

namespace belay::economy {

// Default is a format helper's own load through the mediation service.
BELAY_ENUM(Network, HeaderBidding, BidFloor, Default);

// Lets outside networks take part in a load or a show ahead of the mediation service. It refuses all until started.
class AdManagerExternalNetworksAdapter {
 public:
  // What one network does for one type of ad. Each may be empty, and answers whether it has taken the matter on.
  struct Slots {
    std::function<bool()> load;
    std::function<bool(const std::string& adUnitId, const sdk::AdError&)> loadFail;
    std::function<std::optional<std::string>()> show;
  };

  static void AddSelf();
  static void Initialize(const InitializeCallback& callback);

  // The action runs at start-up if the network is switched on.
  static void RegisterExternalNetwork(Network network, Action start);
  static Slots& SlotsOf(AdType type, Network network);

  static bool TryLoadAd(AdType type);
  static bool TryLoadOnLoadFailed(AdType type, const std::string& adUnitId, const sdk::AdError& error);
  // The ad unit that a network wants shown.
  static std::optional<std::string> TryShowAd(AdType type);
};

}  // namespace belay::economy
