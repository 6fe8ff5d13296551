/*
 * Holds the rules and the saved state of the offer. Config gives the window, the opening level and
 * the number of the reward set, while the saved record tells which cards were opened and which
 * bundles were bought. The count of opened cards gives the next pick, which is matched to a
 * bundle's RewardOrder, so places on the table, pick numbers and bundle indices must not be mixed
 * up. A record from an earlier window is cleared on a scene unload.
 */
#include "live_events/limited_time_offer/limited_time_offer_helper.h"

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "config/config_system.h"
#include "economy/purchases/iap_helper.h"
#include "engine/core/resources.h"
#include "framework/debug/debug_options.h"
#include "framework/notifications/daily_reminder_helper.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/scenes/scene_handler.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"

namespace belay::live_events {
namespace {

using Helper = LimitedTimeOfferHelper;

constexpr PersistedItem<std::string> kPersistedData{"LimitedTimeOfferPersistedData", ""};

int OpenLevel() { return ConfigSystem::GetInt(ConfigKey::LimitedTimeOfferOpenLevel); }

bool IsWindowOpen() {
  const int64_t now = DateTimeUtils::GetSecondsSinceEpochUTC();
  // The end is not part of the window: from 1000 to 2000, second 1999 is in and 2000 is out.
  return ConfigSystem::GetBool(ConfigKey::LimitedTimeOfferEnabled) &&
         gameplay::LevelHelper::GetLevelIndex() >= OpenLevel() && Helper::StartTime() <= now && now < Helper::EndTime();
}

// Not IsActive: having bought all of one window must not keep the player out of the next.
void UpdateStatus(SceneType) {
  // The record keeps the start of its window, so the reset happens once: a stored 1000 against a
  // start of 2000 resets, and then 2000 is no longer below 2000.
  if (IsWindowOpen() && Helper::GetPersistedData().EventStartTime < Helper::StartTime()) Helper::ResetPersistedData();
}

bool FitsTheScreen(const LimitedTimeOfferRewards& rewards) {
  std::vector<int> orders;
  for (const LimitedTimeOfferBundle& bundle : rewards.Bundles) {
    if (std::ssize(bundle.Rewards) > kOfferCardItemSlots) return false;
    if (bundle.RewardOrder > 0) orders.push_back(bundle.RewardOrder);
  }
  // With n positive orders, each of 1 to n must occur once, in any sequence. Orders 1 and 3 fail
  // at pick 2, and 1, 2, 2 fails there too; decoys are not counted.
  for (int pick = 1; pick <= std::ssize(orders); ++pick) {
    if (std::ranges::count(orders, pick) != 1) return false;
  }
  return std::ssize(orders) <= kMaxOfferedBundles;
}

LimitedTimeOfferRewards LoadRewards(int number) {
  const std::string path = fmt::format("EventData/LimitedTimeOfferRewards{}", number);
  // A set that cannot be loaded becomes an empty one, which passes the check and offers nothing.
  auto rewards = Resources::Load<LimitedTimeOfferRewards>(path).value_or(LimitedTimeOfferRewards{});
  if (FitsTheScreen(rewards)) return rewards;
  Log::Error("[offer] {} must offer up to {} bundles, numbered from 1, and no bundle may hold over {} rewards", path,
             kMaxOfferedBundles, kOfferCardItemSlots);
  return {};
}

void Append(std::optional<std::vector<int>> LimitedTimeOfferPersistedData::*list, int index) {
  // Changes a copy and saves it whole; the list is created with its first entry.
  LimitedTimeOfferPersistedData data = Helper::GetPersistedData();
  if (!(data.*list)) (data.*list).emplace();
  (data.*list)->push_back(index);
  Helper::SetPersistedData(data);
}

}  // namespace

void LimitedTimeOfferHelper::Init() {
  SceneHandler::OnSceneUnload.Subscribe(kForever, UpdateStatus);
  economy::IAPHelper::OnItemBought.Subscribe(kForever, [](const economy::IAPTrack& track) {
    if (!track.OnPurchaseComplete) RecordUnawaitedPurchase(track.BoughtItem.EnumValue);
  });
  DebugCategory::Named("Limited Time Offer").AddAction("Reset", [] {
    ResetPersistedData();
    SceneHandler::LoadScene(SceneType::Menu, "LimitedTimeOfferReset");
  });
}

void LimitedTimeOfferHelper::LateInit() {
  DailyReminderHelper::OnDailyNotificationTriggered.Subscribe(kForever, ScheduleNotification);
}

bool LimitedTimeOfferHelper::IsActive() { return IsWindowOpen() && !AreAllBundlesPurchased(); }

int64_t LimitedTimeOfferHelper::StartTime() { return ConfigSystem::GetInt64(ConfigKey::LimitedTimeOfferStartTime); }

int64_t LimitedTimeOfferHelper::EndTime() { return ConfigSystem::GetInt64(ConfigKey::LimitedTimeOfferEndTime); }

std::string LimitedTimeOfferHelper::GetRemainingTimeString() {
  return DateTimeUtils::GetSecondsString(std::max<int64_t>(0, EndTime() - DateTimeUtils::GetSecondsSinceEpochUTC()));
}

bool LimitedTimeOfferHelper::ShouldShowPopupInFlow() {
  const int level = gameplay::LevelHelper::GetLevelIndex();
  // The opening level qualifies, and so does a level that is a whole number of intervals from the
  // offset: with an offset of 5 and an interval of 10, that is 5, 15 and 25.
  return IsActive() && (level == OpenLevel() || (level - FlowPopupLevelOffset) % FlowPopupLevelInterval == 0);
}

const LimitedTimeOfferRewards& LimitedTimeOfferHelper::Rewards() {
  static std::optional<int> cachedRewardIndex;
  static LimitedTimeOfferRewards rewards;
  const int number = ConfigSystem::GetInt(ConfigKey::LimitedTimeOfferReward);
  // exchange stores the new number and returns the old, so a load happens on the first call and
  // when the number changes. A rejected set is kept as an empty one and not tried again on each
  // call.
  if (std::exchange(cachedRewardIndex, number) != number) rewards = LoadRewards(number);
  return rewards;
}

const LimitedTimeOfferNotificationData& LimitedTimeOfferHelper::NotificationData() {
  using Data = LimitedTimeOfferNotificationData;
  static const Data data = Resources::Load<Data>("LimitedTimeOfferNotificationData").value_or(Data{});
  return data;
}

LimitedTimeOfferPersistedData LimitedTimeOfferHelper::GetPersistedData() {
  // Reading may write: a missing record is first stored with defaults. Its start time of 0 lets
  // UpdateStatus stamp it once a window is open.
  if (PersistenceManager::Get(kPersistedData).empty()) SetPersistedData({});
  return PersistenceManager::GetRecord<LimitedTimeOfferPersistedData>(kPersistedData);
}

void LimitedTimeOfferHelper::SetPersistedData(const LimitedTimeOfferPersistedData& data) {
  PersistenceManager::SetRecord(kPersistedData, data);
}

void LimitedTimeOfferHelper::ResetPersistedData() {
  // Fields not named here fall back to their defaults, which clears the cards, the purchases and
  // the continue flag.
  SetPersistedData({.EventStartTime = StartTime()});
  Invoke(Hooks().OnResetData);
}

std::vector<int> LimitedTimeOfferHelper::GetOpenedCardIndices() {
  std::vector<int> places = GetPersistedData().OpenedCardIndices.value_or(std::vector<int>());
  // Places outside 0 to 8 are dropped, so they do not count as picks either.
  std::erase_if(places, [](int place) { return place < 0 || place >= kOfferCardCount; });
  return places;
}

std::vector<int> LimitedTimeOfferHelper::GetBoughtBundleIndices() {
  return GetPersistedData().BoughtBundleIndices.value_or(std::vector<int>());
}

void LimitedTimeOfferHelper::SetContinueClicked() {
  LimitedTimeOfferPersistedData data = GetPersistedData();
  data.IsContinueClicked = true;
  SetPersistedData(data);
}

void LimitedTimeOfferHelper::SetOpenedCardIndex(int index) {
  Append(&LimitedTimeOfferPersistedData::OpenedCardIndices, index);
}

void LimitedTimeOfferHelper::SetBoughtBundleIndex(int index) {
  Append(&LimitedTimeOfferPersistedData::BoughtBundleIndices, index);
}

int LimitedTimeOfferHelper::GetBundleIndexWithRewardOrder(int rewardOrder) {
  const auto& bundles = Rewards().Bundles;
  // The result is a position in Bundles, not the order itself: with orders -1, 2, 1, pick 1 gives
  // index 2. No match gives -1.
  const auto bundle = std::ranges::find(bundles, rewardOrder, &LimitedTimeOfferBundle::RewardOrder);
  return bundle == bundles.end() ? -1 : static_cast<int>(bundle - bundles.begin());
}

int LimitedTimeOfferHelper::GetNextBundleIndexToOpen() {
  // Two opened cards lead to pick 3; past the last pick this gives -1.
  return GetBundleIndexWithRewardOrder(static_cast<int>(GetOpenedCardIndices().size()) + 1);
}

std::vector<int> LimitedTimeOfferHelper::GetOfferedBundleIndices() {
  std::vector<int> offered;
  // Stops at the first number without a bundle, so a gap in the orders would cut off the later
  // picks.
  for (int pick = 1; GetBundleIndexWithRewardOrder(pick) >= 0; ++pick) {
    offered.push_back(GetBundleIndexWithRewardOrder(pick));
  }
  return offered;
}

std::vector<int> LimitedTimeOfferHelper::GetOfferedBundleIndicesNotPurchased() {
  std::vector<int> offered = GetOfferedBundleIndices();
  for (int bought : GetBoughtBundleIndices()) std::erase(offered, bought);
  return offered;
}

bool LimitedTimeOfferHelper::AreAllCardsOpened() {
  return GetOpenedCardIndices().size() >= GetOfferedBundleIndices().size();
}

bool LimitedTimeOfferHelper::AreAllBundlesPurchased() {
  // With nothing offered this compares 0 with 0 and is true, which keeps IsActive false.
  return GetBoughtBundleIndices().size() >= GetOfferedBundleIndices().size();
}

void LimitedTimeOfferHelper::OnPopupClose() {
  AnalyticsManager::SendEvent(AnalyticsEventTypes::LimitedOfferDetails,
                              {{"opened_card_count", static_cast<int>(GetOpenedCardIndices().size())},
                               {"continue_clicked", IsContinueClicked()}});
}

void LimitedTimeOfferHelper::ScheduleNotification(std::vector<NotificationContent>& contents, int dayOffset, int) {
  // Only odd offsets get a reminder: 1, 3 and 5, for example.
  if (dayOffset % 2 == 0 || !IsActive()) return;
  contents.push_back({.Title = NotificationData().title, .Description = NotificationData().description});
}

LimitedTimeOfferHelper::Extensions& LimitedTimeOfferHelper::Hooks() {
  static Extensions extensions;
  return extensions;
}

}  // namespace belay::live_events
