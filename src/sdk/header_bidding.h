#pragma once

#include <functional>
#include <string>

namespace belay::sdk {

struct BidRequest {
  bool isVideo = false;
  int width = 0;
  int height = 0;
  std::string slotId;
};

// A network that bids for an ad before the mediation service loads it.
class HeaderBidding {
 public:
  // With the bid, or else with the error.
  using Answer = std::function<void(bool ok, const std::string& responseOrError)>;

  static void Initialize(std::string_view appId);
  static void SetMediationPlatform(std::string_view name);
  static void Load(const BidRequest& request, Answer onAnswer);
};

}  // namespace belay::sdk
