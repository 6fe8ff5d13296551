/*
 * Keeps sums of what the player paid by currency and earned through ads, and a row for each
 * purchase. A bought item raises an event that reaches OnIAP, which adds to the sum, and
 * RecordIAP, which adds the row. The first row makes the player a payer, and the earliest row
 * dates the first payment. Updates read the stored value, change a copy and write it back whole.
 */
#include "economy/purchases/ltv_tracker.h"

#include "analytics/segmentation/segmentation_helper.h"
#include "economy/purchases/iap_helper.h"
#include "engine/core/strings.h"
#include "framework/game_hooks.h"
#include "framework/time/date_time_utils.h"

namespace belay::economy {
namespace {

using Keys = LTVTracker::PersistenceTypes;

auto RevenueByCurrency() { return PersistenceManager::GetRecord<std::map<std::string, float>>(Keys::iapRevenue); }

// A price that does not parse counts as 0, so the purchase still gets its row.
float PriceOf(const IAPTrack& track) { return ParseFloat(track.Product.price).value_or(0); }

std::optional<int64_t> EarliestPurchaseTime() {
  const std::vector<PurchaseRecord> records = LTVTracker::GetIAPRecords();
  // Taking the minimum of an empty list is undefined, so this check has to come first.
  if (records.empty()) return std::nullopt;
  return std::ranges::min(records, {}, &PurchaseRecord::timestamp).timestamp;
}

// The level is that of the moment of the call, even when the time lies in the past, as in
// MigrateSegment.
void BecomePayer(int64_t time) {
  SegmentationHelper::UpdateSegmentGroupData(SegmentGroup::IAP, PlayerSegment::Payer, Hooks().levelIndex(), time);
}

}  // namespace

void LTVTracker::RegisterToEvents() {
  IAPHelper::OnItemBought.Subscribe(kForever, OnIAP);
  IAPHelper::OnItemBought.Subscribe(kForever, RecordIAP);
}

void LTVTracker::OnIAP(const IAPTrack& track) {
  // A restore was paid for earlier, and a mock purchase not at all. RecordIAP has no such filter,
  // so the rows can add up to more than the sums.
  if (!track.IsRestore && !track.IsMockPurchase) CollectIAPLTV(track.Product.isoCurrencyCode, PriceOf(track));
}

void LTVTracker::RecordIAP(const IAPTrack& track) {
  const int64_t now = DateTimeUtils::GetSecondsSinceEpochUTC();
  std::vector<PurchaseRecord> records = GetIAPRecords();
  records.push_back({track.Product.id, track.Product.isoCurrencyCode, PriceOf(track), now, track.PurchaseSource});
  PersistenceManager::SetRecord(Keys::iapRecords, records);
  // One row after the push means there was none before, so later purchases leave the segment and
  // its time alone.
  if (records.size() == 1) BecomePayer(now);
}

void LTVTracker::CollectIAPLTV(const std::string& currencyCode, float revenue) {
  auto sums = RevenueByCurrency();
  sums[currencyCode] += revenue;
  PersistenceManager::SetRecord(Keys::iapRevenue, sums);
}

float LTVTracker::GetIAPRevenueForCurrency(const std::string& currencyCode) {
  // A currency without payments gives 0. The entry that the brackets insert goes into a temporary
  // copy and is not saved.
  return RevenueByCurrency()[currencyCode];
}

float LTVTracker::CollectAdLTV(float revenue) {
  const float total = PersistenceManager::Get(Keys::adRevenue) + revenue;
  PersistenceManager::Set(Keys::adRevenue, total);
  return total;
}

std::vector<PurchaseRecord> LTVTracker::GetIAPRecords() {
  return PersistenceManager::GetRecord<std::vector<PurchaseRecord>>(Keys::iapRecords);
}

void LTVTracker::MigrateSegment() {
  if (const std::optional<int64_t> time = EarliestPurchaseTime()) BecomePayer(*time);
}

int64_t LTVTracker::GetFirstPurchaseTimestamp() {
  constexpr int64_t kUnset = Keys::firstPaymentTimeForOldPayers.DefaultValue;
  // While the key holds its default, the largest int, that default is the answer; callers must
  // tell it from a real time.
  if (PersistenceManager::Get(Keys::firstPaymentTimeForOldPayers) == kUnset) return kUnset;
  const std::optional<int64_t> time = EarliestPurchaseTime();
  if (!time) Log::Error("First payment time couldn't be found. Returning 0");
  return time.value_or(0);
}

void LTVTracker::SetFirstPaymentTimeForOldPayers() {
  const std::optional<int64_t> time = EarliestPurchaseTime();
  if (!time)
    Log::Warning("No records - Purchase records couldn't be found. But handled manually from migration helper");
  // Written with or without records, so the key leaves its default either way.
  PersistenceManager::Set(Keys::firstPaymentTimeForOldPayers, time.value_or(DateTimeUtils::GetSecondsSinceEpochUTC()));
}

}  // namespace belay::economy
