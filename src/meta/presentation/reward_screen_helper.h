#pragma once

#include <optional>

#include "framework/inventory/reward_data.h"
#include "framework/screens/base_screen.h"
#include "meta/flow/flow_item.h"
#include "views/curved_collect_parameters.h"

namespace belay::meta {

BELAY_ENUM(RewardScreenType, StarCollection, Multiplier, SeasonalEventChristmas, SubscriptionWeeklyRewards,
           SubscriptionLimited, SubscriptionLifeTime, LimitedTimeOffer, SeasonalEventValentines, SurvivorEvent);

struct RewardScreenParameters : BaseScreenParameters {
  RewardScreenType rewardScreenType{};
  // Once: in the menu when the last reward has landed, elsewhere at the tap.
  Action onComplete;
  Action onClaimClick;

  void OnNotShown() const override { Invoke(onComplete); }
};

// The bundles that are waiting for the reward screen. The depositor credits them, delayed; the screen releases them.
class RewardScreenHelper {
 public:
  static void SetRewardData(RewardScreenType type, std::vector<RewardData> rewards);
  // The origin, a chest, flies onto the screen first, and the rewards come out of it. It is shared by all types.
  static void SetRewardData(RewardScreenType type, std::vector<RewardData> rewards, Node& origin,
                            views::CurvedCollectParameters flight = {});
  // Also forgets the origin.
  static void ResetRewardData(RewardScreenType type);
  static bool RewardDataExists(RewardScreenType type) { return GetRewardData(type).has_value(); }
  static std::optional<std::vector<RewardData>> GetRewardData(RewardScreenType type);
  // The origin's flight; the origin itself is its StartingFrom.
  static std::optional<views::CurvedCollectParameters> TryGetOrigin();
  // Kinds without a rank go last.
  static std::vector<RewardData> OrderRewards(std::vector<RewardData> rewards);
};

// Shows the type's bundle, if one is waiting.
class RewardScreenFlowItem : public IFlowItem {
 public:
  explicit RewardScreenFlowItem(RewardScreenType type) : _type(type) {}
  void Process(Action onComplete) override;

 private:
  RewardScreenType _type;
};

}  // namespace belay::meta
