#pragma once

#include "engine/text/text.h"
#include "framework/inventory/reward_data.h"

namespace belay::views {

// Writes a reward's amount.
class ShopTextItem : public Component {
 public:
  explicit ShopTextItem(bool isStartingWithX = false) : isStartingWithX(isStartingWithX) {}
  explicit ShopTextItem(Text& text, bool isStartingWithX = false) : text(text), isStartingWithX(isStartingWithX) {}

  Handle<Text> text;
  bool isStartingWithX;
  bool isSkipAdSpecialOffer = false;

  void UpdateVisuals(const RewardData& reward);
  // The plain number, whatever the kind.
  void UpdateVisualsForSpecialOffer(const RewardData& reward);
};

}  // namespace belay::views
