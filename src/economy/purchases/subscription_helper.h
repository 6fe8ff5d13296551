#pragma once

#include "economy/purchases/iap_data.h"

namespace belay::economy {

BELAY_ENUM(RenewType, Daily, Weekly, Monthly, Yearly);

struct SubscriptionReward {
  economy::RenewType RenewType{};
  framework::RewardData RewardData;
  BELAY_RECORD(RenewType, RewardData);
};

struct SubscriptionDataItem {
  IAPItemType Id{};
  economy::RenewType RenewType{};
  std::vector<SubscriptionReward> Rewards;
  BELAY_RECORD(Id, RenewType, Rewards);
};

struct SubscriptionData {
  std::vector<SubscriptionDataItem> Items;
  BELAY_RECORD(Items);
};

struct SubscriptionPersistedDataItem {
  IAPItemType Id{};
  int64_t StartTime = 0;
  std::string PurchaseUuid;
  BELAY_RECORD(Id, StartTime, PurchaseUuid);
};

struct SubscriptionPersistedData {
  // Every period that ended by this time has been paid.
  int64_t LastRewardCollectTime = 0;
  std::vector<SubscriptionPersistedDataItem> Items;
  BELAY_RECORD(LastRewardCollectTime, Items);
};

// The player's subscriptions and their periodic rewards. Times are UTC seconds.
class SubscriptionHelper {
 public:
  static constexpr const char* SubscriptionDataFileName = "SubscriptionData";

  static const SubscriptionData& Data();
  static SubscriptionPersistedData GetPersistedData();
  static void SetPersistedData(const SubscriptionPersistedData& data);

  static bool IsEnabled();
  static bool IsSubscriptionActive(IAPItemType id);
  // The weekly ones.
  static std::vector<RewardData> GetSubscriptionRewards(IAPItemType id);
  static bool ShouldShowSubscriptionFlow();

  static void ProcessSubscriptionPurchase(IAPItemType id, bool isRestore, const IAPTrack& track);
  // Their display is held for the reward screen.
  static void GiveSubscriptionRewardsOnPurchase(IAPItemType id);
  // Takes each subscription with the time up to which its rewards are due.
  static void ProcessSubscriptionsOnInit(const std::vector<std::pair<IAPItemType, int64_t>>& activeSubscriptions);
  // The ads come back, unless the player has bought them off in another way.
  static void RemoveSubscription(IAPItemType id);
};

}  // namespace belay::economy
