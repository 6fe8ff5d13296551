#pragma once

#include "economy/purchases/iap_item_type.h"
#include "engine/core/event.h"
#include "framework/notifications/notification_helper.h"
#include "live_events/limited_time_offer/limited_time_offer_data.h"

namespace belay::live_events {

// A sale within a time window: the player picks face-down cards, and may buy the bundles that they reveal.
// A bundle goes by its index in Rewards().
class LimitedTimeOfferHelper {
 public:
  static constexpr int FlowPopupLevelOffset = 5;
  static constexpr int FlowPopupLevelInterval = 6;
  struct AnalyticsEventTypes {
    static constexpr const char* LimitedOfferDetails = "limited_offer_details";
  };

  static void Init();
  static void LateInit();

  static bool IsActive();
  static int64_t StartTime();
  static int64_t EndTime();
  static std::string GetRemainingTimeString();
  static bool ShouldShowPopupInFlow();

  // Empty, which leaves no offer, when the data is missing or does not fit the screen.
  static const LimitedTimeOfferRewards& Rewards();
  static const LimitedTimeOfferNotificationData& NotificationData();

  static LimitedTimeOfferPersistedData GetPersistedData();
  static void SetPersistedData(const LimitedTimeOfferPersistedData& data);
  static void ResetPersistedData();
  static std::vector<int> GetOpenedCardIndices();
  static std::vector<int> GetBoughtBundleIndices();
  static bool IsContinueClicked() { return GetPersistedData().IsContinueClicked; }
  static void SetContinueClicked();
  static void SetOpenedCardIndex(int index);
  static void SetBoughtBundleIndex(int index);

  // These two give -1 when there is none.
  static int GetBundleIndexWithRewardOrder(int rewardOrder);
  static int GetNextBundleIndexToOpen();
  // These two are in the order of the picks.
  static std::vector<int> GetOfferedBundleIndices();
  static std::vector<int> GetOfferedBundleIndicesNotPurchased();
  static bool AreAllCardsOpened();
  static bool AreAllBundlesPurchased();

  static std::optional<economy::IAPItemType> GetIapItemTypeByBundleIndices(const std::vector<int>& bundleIndices);
  // In percent.
  static int GetDiscount(economy::IAPItemType offer);
  static bool IsLimitedTimeOfferItem(economy::IAPItemType type);

  // Ends in OnPurchaseSuccess, after `onBought`, or in the failure screen.
  static void Purchase(economy::IAPItemType product, std::vector<int> bundleIndices, Action onBought);
  // Records the purchase and shows what it brought, then the offer again.
  static void OnPurchaseSuccess(const std::vector<int>& bundleIndices);
  static void ShowRewardScreen(std::vector<RewardData> rewards);

  static void OnPopupClose();
  static void ScheduleNotification(std::vector<NotificationContent>& contents, int dayOffset, int hour);

  static inline constinit bool IsScreenClosedAfterEventComplete = false;

  // Where an edition of the offer can add to it.
  struct Extensions {
    // Shown with the next purchase.
    std::vector<RewardData> ExternalRewards;
    std::map<LimitedTimeOfferCardCustomItem, std::function<std::string()>> CustomSpriteEvaluators;
    std::function<void(int pickNumber)> AfterCardOpen;
    Action OnResetData;
  };
  static Extensions& Hooks();

 private:
  static void RecordUnawaitedPurchase(economy::IAPItemType product);
};

}  // namespace belay::live_events
