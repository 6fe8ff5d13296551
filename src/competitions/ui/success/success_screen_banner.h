#pragma once

#include "engine/core/parameters.h"
#include "engine/scene/node.h"

namespace belay::competitions {

// A live feature's strip below the level-complete pop-up. A component on the banner's node implements this.
class ISuccessScreenBanner {
 public:
  virtual void Prepare() = 0;

 protected:
  ~ISuccessScreenBanner() = default;
};

// The node that a banner's builder gets has this size and is already in its place.
inline constexpr Vec2 kSuccessBannerSize{1080, 340};

struct SuccessBannerOffer {
  // Only the offer with the lowest number is shown.
  int priority = 0;
  Node::Builder build;
};

// For a gather handler of LevelSuccess. The key must start with "banner_".
inline void OfferSuccessBanner(Parameters& parameters, std::string_view key, SuccessBannerOffer offer) {
  parameters.Set(key, Value::Boxed(std::move(offer)));
}

}  // namespace belay::competitions
