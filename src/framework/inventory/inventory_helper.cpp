/*
 * Keeps the player's item counts in Preferences and tells trackers when they change. Grants and
 * spends are checked for a negative amount, written, then reported to analytics. Two numbers are
 * kept apart: the stored count, which pays for spends, and the shown one, which leaves out what
 * delayed grants still hold back. Timed kinds also save an end time: the timer takes 1 off their
 * count per tick, while Init and a regained focus work the count out again from the end time.
 */
#include "framework/inventory/inventory_helper.h"

#include <limits>
#include <map>

#include "engine/core/resources.h"
#include "engine/storage/preferences.h"
#include "framework/inventory/inventory_analytics.h"
#include "framework/services/focus_helper.h"
#include "framework/services/timer_helper.h"
#include "framework/time/date_time_utils.h"

namespace belay::inline framework {
namespace {

// How far the clock may go back before a timed item is forfeited.
constexpr int TIME_HACK_TOLERANCE = 5;

struct InventoryData {
  std::vector<InventoryDataItem> Items;
  BELAY_RECORD(Items);
};

struct Kind {
  std::string countKey;
  std::string endTimeKey;
  // Lives in memory only, so after a restart a grant whose flight never landed is shown in full.
  int held = 0;
  Event<int> onChanged;
};

// Fills in the entry on first use: Life gets the keys inventory_Life and inventory_Life_end_time.
// A std::map does not move its entries, so a reference stays good while other kinds are added.
Kind& KindOf(InventoryItemType type) {
  static std::map<InventoryItemType, Kind> kinds;
  Kind& kind = kinds[type];
  if (kind.countKey.empty()) {
    kind.countKey = "inventory_" + EnumName(type);
    kind.endTimeKey = kind.countKey + "_end_time";
  }
  return kind;
}

// Adds in 64 bits and clamps to the range from 0 to the largest int: 3 and -5 give 0, and a full
// count stays full instead of wrapping round.
int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, 0, std::numeric_limits<int>::max()));
}

void Notify(InventoryItemType type) { KindOf(type).onChanged.Raise(InventoryHelper::GetInventoryItem(type, true)); }

void RestartTimer(InventoryItemType type, int seconds) {
  Preferences::SetInt64(KindOf(type).endTimeKey, DateTimeUtils::GetSecondsSinceEpochUTC() + seconds);
}

bool IsRefused(InventoryItemType type, int64_t amount, std::string_view what, const std::string& source) {
  if (amount >= 0) return false;
  Log::Error("[Inventory] A {} of {} {} from {} is refused", what, amount, type, source);
  return true;
}

// Writes a grant without telling the trackers, so callers follow it with Notify. A kind without a
// row throws on the first read, before anything is changed.
void Store(const RewardData& reward, bool delayed) {
  const int count = SaturatingAdd(InventoryHelper::GetInventoryItem(reward.Type), reward.Amount);
  // The end time covers the whole new count: 100 seconds left and 60 granted end 160 seconds from
  // now.
  if (InventoryHelper::IsTimedItem(reward.Type)) RestartTimer(reward.Type, count);
  if (delayed) KindOf(reward.Type).held = SaturatingAdd(KindOf(reward.Type).held, reward.Amount);
  Preferences::SetInt(KindOf(reward.Type).countKey, count);
}

void TickTimedItems() {
  for (const InventoryDataItem& item : InventoryDataItems()) {
    // The shown count decides, so time that is still wholly held back does not tick away, but it
    // is the stored count that goes down.
    if (!item.isTimed || InventoryHelper::GetInventoryItem(item.name, true) <= 0) continue;
    InventoryHelper::SetInventoryItem(item.name, InventoryHelper::GetInventoryItem(item.name) - 1);
  }
}

// Catches up with the time that passed while the game was not running.
void CorrectTimedItems() {
  const int64_t now = DateTimeUtils::GetSecondsSinceEpochUTC();
  for (const InventoryDataItem& item : InventoryDataItems()) {
    const int count = InventoryHelper::GetInventoryItem(item.name);
    if (!item.isTimed || count <= 0) continue;
    const int64_t endTime = Preferences::GetInt64(KindOf(item.name).endTimeKey);
    // Ticks lower the count and leave the end time, so endTime - count is about the moment of the
    // last tick. With 100 left at second 1000 the end is 1100: back at 1030, 70 are left; back at
    // 990, 1000 is more than 995 and the item is forfeited.
    const bool clockWasSetBack = endTime - count > now + TIME_HACK_TOLERANCE;
    if (clockWasSetBack) RestartTimer(item.name, count);
    InventoryHelper::SetInventoryItem(item.name,
                                      clockWasSetBack ? 0 : static_cast<int>(std::max<int64_t>(endTime - now, 0)));
  }
}

}  // namespace

// Loaded on the first call and kept for the rest of the run, so references to rows stay valid. If
// the load yields nothing the list is empty, and GetDataItem then throws for every kind.
const std::vector<InventoryDataItem>& InventoryDataItems() {
  static const auto items = Resources::Load<InventoryData>("InventoryData").value_or(InventoryData{}).Items;
  return items;
}

void InventoryHelper::Init() {
  InventoryAnalytics::Register();
  FocusHelper::OnFocusGained.Subscribe(kForever, CorrectTimedItems);
  TimerHelper::RegisterToTimer(kForever, TickTimedItems);
  CorrectTimedItems();
}

int InventoryHelper::GetInventoryItem(InventoryItemType type, bool isDelayed) {
  const int stored = std::max(Preferences::GetInt(KindOf(type).countKey, GetDataItem(type).defaultValue), 0);
  // What is held can have been spent already.
  return isDelayed ? std::max(stored - KindOf(type).held, 0) : stored;
}

void InventoryHelper::AddInventoryItem(InventoryItemType type, int amount, const std::string& source,
                                       const std::string& custom, bool delayed) {
  AddInventoryItem({type, amount}, source, custom, delayed);
}

void InventoryHelper::AddInventoryItem(const RewardData& reward, const std::string& source, const std::string& custom,
                                       bool delayed) {
  if (IsRefused(reward.Type, reward.Amount, "grant", source)) return;
  Store(reward, delayed);
  InventoryAnalytics::SendGain({&reward, 1}, source, custom);
  Notify(reward.Type);
}

void InventoryHelper::AddInventoryItems(const std::vector<RewardData>& rewards, const std::string& source,
                                        const std::string& custom, bool delayed) {
  std::vector<RewardData> granted;
  // A refused reward is skipped and the rest are still granted. Trackers are told after each one,
  // before the later rewards in the list are stored.
  for (const RewardData& reward : rewards) {
    if (IsRefused(reward.Type, reward.Amount, "grant", source)) continue;
    Store(reward, delayed);
    Notify(reward.Type);
    granted.push_back(reward);
  }
  InventoryAnalytics::SendGain(granted, source, custom);
}

bool InventoryHelper::TrySpendItem(InventoryItemType type, int64_t amount, const std::string& source,
                                   const std::string& custom) {
  // The sign is checked first, because a negative amount would pass HasEnoughAmount and raise the
  // count. What is held back can be spent: with 50 stored and 30 held, spending 40 leaves 10
  // stored and 0 shown.
  if (IsRefused(type, amount, "spend", source) || !HasEnoughAmount(type, amount)) return false;
  // No more than the count, so it fits.
  const int spent = static_cast<int>(amount);
  SetInventoryItem(type, SaturatingAdd(GetInventoryItem(type), -spent));
  InventoryAnalytics::SendSpend({type, spent}, source, custom);
  return true;
}

void InventoryHelper::SetInventoryItem(InventoryItemType type, int amount) {
  Preferences::SetInt(KindOf(type).countKey, amount);
  Notify(type);
}

void InventoryHelper::SetInventoryItemDebug(InventoryItemType type, int amount) {
  SetInventoryItem(type, amount);
  // Without a new end time, the next correction would replace this amount with what the old end
  // time leaves.
  if (IsTimedItem(type)) RestartTimer(type, amount);
}

void InventoryHelper::ReduceDelayed(InventoryItemType type, int amount) {
  KindOf(type).held = SaturatingAdd(KindOf(type).held, -amount);
  Notify(type);
}

void InventoryHelper::RegisterTracker(Owner owner, InventoryItemType type, std::function<void(int)> callback) {
  KindOf(type).onChanged.Subscribe(owner, callback);
  callback(GetInventoryItem(type, true));
}

void InventoryHelper::RemoveTracker(Owner owner, InventoryItemType type) { KindOf(type).onChanged.Unsubscribe(owner); }

const InventoryDataItem& InventoryHelper::GetDataItem(InventoryItemType type) {
  const auto row = std::ranges::find(InventoryDataItems(), type, &InventoryDataItem::name);
  if (row == InventoryDataItems().end()) throw std::runtime_error("InventoryData has no row for " + EnumName(type));
  return *row;
}

// Goes by the name, so Booster1Timed and PreBooster1 count too, and renaming a kind can change the
// answer.
bool InventoryHelper::IsBoosterType(InventoryItemType type) {
  return EnumName(type).find("Booster") != std::string::npos;
}

std::string InventoryHelper::GetAmountString(const RewardData& reward) {
  return reward.Type == InventoryItemType::UnlimitedLifeTimed ? DateTimeUtils::GetSecondsString(reward.Amount)
                                                              : std::to_string(reward.Amount);
}

}  // namespace belay::inline framework
