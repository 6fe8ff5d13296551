#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "framework/inventory/reward_data.h"

namespace belay::meta {

// One reward on the reward screen, which flies itself to its target.
class RewardScreenItem : public Component {
 public:
  explicit RewardScreenItem(RewardData reward) : rewardData(reward) {}

  const RewardData rewardData;
  float startDelay = 0;

  // Reports each share of the amount as it lands, then completes. With no target it just completes.
  void Move(std::function<void(int amount)> onLanded, Action onComplete);
};

RewardScreenItem& AddRewardScreenItem(Node& parent, const RewardData& reward, float size);

}  // namespace belay::meta
