#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/inventory/reward_data.h"

namespace belay::competitions {

// A league prize's coins: their picture and every label that states the amount.
class LeagueRewardBar : public Component {
 public:
  std::vector<Handle<Text>> amountTexts;
  Handle<Image> coinImage;

  void Prepare(const RewardData& data) {
    for (const Handle<Text>& text : amountTexts) text->SetText(std::to_string(data.Amount));
  }
  // Where coins set off from.
  Node& CoinImageRect() const { return coinImage->GetNode(); }
};

}  // namespace belay::competitions
