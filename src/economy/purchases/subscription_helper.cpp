/*
 * Keeps the player's plans and their start times in one saved record, and pays their rewards by
 * the period. A purchase starts a plan's entry afresh and gives the weekly rewards at once. When
 * the store first answers, ProcessSubscriptionsOnInit pays for the periods that ended since the
 * last collection. RemoveSubscription must come after it, because a plan without an entry is paid
 * nothing.
 */
#include "economy/purchases/subscription_helper.h"

#include "config/config_system.h"
#include "economy/purchases/iap_helper.h"
#include "economy/purchases/ltv_tracker.h"
#include "economy/shop/special_offer_helper.h"
#include "engine/core/resources.h"
#include "framework/game_hooks.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/time/date_time_utils.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "meta/presentation/reward_screen_helper.h"

namespace belay::economy {
namespace {

constexpr PersistedItem<std::string> kPersistedData{"SubscriptionPersistedData"};
constexpr const char* kSource = "subscription";

int PeriodSeconds(RenewType type) {
  // Indexed by the enumerator's number, so the order must follow RenewType, and a new member needs
  // its days here.
  constexpr int kDays[] = {1, 7, 30, 365};
  return kDays[static_cast<int>(type)] * DateTimeUtils::DAY_SECONDS;
}

std::vector<SubscriptionReward> RewardsOf(IAPItemType id) {
  const auto& items = SubscriptionHelper::Data().Items;
  const auto item = std::ranges::find(items, id, &SubscriptionDataItem::Id);
  // A plan that the data lacks has no rewards, so callers pay nothing for it.
  return item == items.end() ? std::vector<SubscriptionReward>() : item->Rewards;
}

// Periods count from the purchase, so that starting the game never sets one back.
int64_t PeriodsEndedBy(int64_t time, const SubscriptionPersistedDataItem& subscription, RenewType type) {
  // Whole periods only: 20 days after the start, two weeks have ended. A time before the start
  // counts as zero, as when a plan was bought after the last collection or the clock was set back.
  return std::max<int64_t>(time - subscription.StartTime, 0) / PeriodSeconds(type);
}

// Adds to what the menu's weekly gift has yet to show; once shown, the bundle is let go.
void QueueForRewardScreen(const std::vector<RewardData>& rewards) {
  // Without this, a start with nothing due would still set a gift, possibly an empty one.
  if (rewards.empty()) return;
  constexpr auto kGift = meta::RewardScreenType::SubscriptionWeeklyRewards;
  std::vector<RewardData> pending = meta::RewardScreenHelper::GetRewardData(kGift).value_or(std::vector<RewardData>());
  pending.insert(pending.end(), rewards.begin(), rewards.end());
  meta::RewardScreenHelper::SetRewardData(kGift, std::move(pending));
}

// Whatever the catalogue of the day sells with no-ads in it, outside the plans.
bool OwnsNoAdsOutsideAPlan() {
  if (SpecialOfferHelper::IsNoAdsBought()) return true;
  return std::ranges::any_of(LTVTracker::GetIAPRecords(), [](const PurchaseRecord& record) {
    const IAPDataItem* item = IAPHelper::FindItem(record.productId);
    return item && !item->IsSubscription() && item->Grants(InventoryItemType::NoAds);
  });
}

}  // namespace

const SubscriptionData& SubscriptionHelper::Data() {
  // Loaded on first use and kept for the whole run; if the file does not load, there are simply no
  // plans.
  static const auto data = Resources::Load<SubscriptionData>(SubscriptionDataFileName).value_or(SubscriptionData{});
  return data;
}

SubscriptionPersistedData SubscriptionHelper::GetPersistedData() {
  // With nothing saved yet, collection counts from now, so no time before this call is paid for.
  // The default is not stored until something calls SetPersistedData.
  return PersistenceManager::GetRecord<std::optional<SubscriptionPersistedData>>(kPersistedData)
      .value_or(SubscriptionPersistedData{.LastRewardCollectTime = DateTimeUtils::GetSecondsSinceEpochUTC()});
}

void SubscriptionHelper::SetPersistedData(const SubscriptionPersistedData& data) {
  PersistenceManager::SetRecord(kPersistedData, data);
}

bool SubscriptionHelper::IsEnabled() { return ConfigSystem::GetBool(ConfigKey::SubscriptionEnabled); }

bool SubscriptionHelper::IsSubscriptionActive(IAPItemType id) {
  // Active means that there is an entry. No expiry is checked here, so an ended plan counts until
  // RemoveSubscription is called.
  return std::ranges::count(GetPersistedData().Items, id, &SubscriptionPersistedDataItem::Id) > 0;
}

std::vector<RewardData> SubscriptionHelper::GetSubscriptionRewards(IAPItemType id) {
  std::vector<RewardData> weekly;
  for (const SubscriptionReward& reward : RewardsOf(id)) {
    // Other periods are left out: their rewards come from ProcessSubscriptionsOnInit once such a
    // period has ended.
    if (reward.RenewType == RenewType::Weekly) weekly.push_back(reward.RewardData);
  }
  return weekly;
}

bool SubscriptionHelper::ShouldShowSubscriptionFlow() {
  if (!IsEnabled() || live_events::LimitedTimeOfferHelper::IsActive()) return false;
  const int level = Hooks().levelIndex();
  // Past level 21 it is every sixth level: 23, 29, 35 and so on.
  return level == 11 || level == 14 || level == 17 || (level > 21 && (level + 1) % 6 == 0);
}

void SubscriptionHelper::ProcessSubscriptionPurchase(IAPItemType id, bool isRestore, const IAPTrack& track) {
  // Restoring a plan that has an entry must not touch it, or its start would move to now and the
  // current period would begin again.
  if (isRestore && IsSubscriptionActive(id)) return;
  SubscriptionPersistedData data = GetPersistedData();
  // The collection time stays: another plan may have weeks ended and not yet paid, and this one's start is now.
  std::erase_if(data.Items, [id](const SubscriptionPersistedDataItem& item) { return item.Id == id; });
  data.Items.push_back({id, DateTimeUtils::GetSecondsSinceEpochUTC(), track.CurrentPurchaseUuid});
  SetPersistedData(data);

  // A restore puts back the entry but gives nothing, as the rewards at purchase were for the
  // payment itself.
  if (isRestore) return;
  GiveSubscriptionRewardsOnPurchase(id);
  // With no requester to show them, the menu does.
  if (!track.OnPurchaseComplete) QueueForRewardScreen(GetSubscriptionRewards(id));
}

void SubscriptionHelper::GiveSubscriptionRewardsOnPurchase(IAPItemType id) {
  InventoryHelper::AddInventoryItems(GetSubscriptionRewards(id), kSource, "", true);
}

// The second of each pair is the time up to which the plan is paid: its expiry if it has ended,
// otherwise now.
void SubscriptionHelper::ProcessSubscriptionsOnInit(
    const std::vector<std::pair<IAPItemType, int64_t>>& activeSubscriptions) {
  SubscriptionPersistedData data = GetPersistedData();
  std::map<IAPItemType, int64_t> unpaid(activeSubscriptions.begin(), activeSubscriptions.end());
  std::vector<RewardData> rewards;
  for (const SubscriptionPersistedDataItem& subscription : data.Items) {
    // Taken out, so that a subscription that was recorded twice is paid once.
    const auto due = unpaid.extract(subscription.Id);
    // The caller did not list this plan, so nothing is paid for it, though its entry stays.
    if (!due) continue;
    for (const SubscriptionReward& reward : RewardsOf(subscription.Id)) {
      // Periods ended by the due time, less those already ended at the last collection. For a plan
      // begun on day 0, collected on day 10 and due on day 30, weekly rewards give 4 - 1 = 3 and
      // monthly ones 1 - 0 = 1. An expiry before the last collection can make this negative, which
      // pays nothing.
      const int64_t periods = PeriodsEndedBy(due.mapped(), subscription, reward.RenewType) -
                              PeriodsEndedBy(data.LastRewardCollectTime, subscription, reward.RenewType);
      if (periods > 0) rewards.insert(rewards.end(), periods, reward.RewardData);
    }
  }

  for (const RewardData& reward : rewards) InventoryHelper::AddInventoryItem(reward, kSource, "", true);
  QueueForRewardScreen(rewards);
  // Never back: a clock set back and then on again would pay the same weeks twice.
  data.LastRewardCollectTime = std::max(data.LastRewardCollectTime, DateTimeUtils::GetSecondsSinceEpochUTC());
  // Saved even when nothing was due, so that the next start counts from here.
  SetPersistedData(data);
}

void SubscriptionHelper::RemoveSubscription(IAPItemType id) {
  SubscriptionPersistedData data = GetPersistedData();
  // With no entry removed, stop before the no-ads check: a player who had no such plan must not
  // lose anything.
  if (!std::erase_if(data.Items, [id](const SubscriptionPersistedDataItem& item) { return item.Id == id; })) return;
  SetPersistedData(data);
  // No-ads is shared by the plans and other products, so it goes only when the last plan is gone
  // and nothing else the player bought grants it.
  if (data.Items.empty() && !OwnsNoAdsOutsideAPlan()) {
    InventoryHelper::SetInventoryItem(InventoryItemType::NoAds, 0);
  }
}

}  // namespace belay::economy
