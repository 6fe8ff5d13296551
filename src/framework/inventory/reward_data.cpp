/*
 * Turns rewards into display text and analytics strings, and merges lists of them.
 */
#include "framework/inventory/reward_data.h"

#include "framework/inventory/inventory_helper.h"
#include "framework/time/date_time_utils.h"

namespace belay::inline framework {

std::string RewardDataExtensions::GetText(const RewardData& data) {
  using enum InventoryItemType;
  if (InventoryHelper::IsTimedItem(data.Type)) return DateTimeUtils::GetSecondsString(data.Amount);
  const bool counted =
      data.Type == Booster1 || data.Type == Booster2 || data.Type == SkipAdTicket || data.Type == WheelSpinTicket;
  return (counted ? "x" : "") + std::to_string(data.Amount);
}

std::string RewardDataExtensions::AsRewardString(std::span<const RewardData> data) {
  // Every kind has a slot, even at 0, because a total is known only by its position; no rewards at
  // all still give a full row of zeros.
  std::vector<int> totals(EnumValues<InventoryItemType>().size());
  for (const RewardData& reward : data) totals[static_cast<int>(reward.Type)] += reward.Amount;
  return fmt::format("{}", fmt::join(totals, ","));
}

// Kinds other than the coins keep the order in which they first appear: Life 1, Currency1 50, Life
// 2 become Currency1 50, Life 3.
std::vector<RewardData> RewardDataExtensions::Simplify(std::span<const RewardData> data) {
  std::vector<RewardData> merged;
  for (const RewardData& reward : data) {
    if (const auto same = std::ranges::find(merged, reward.Type, &RewardData::Type); same != merged.end()) {
      same->Amount += reward.Amount;
    } else {
      merged.insert(reward.Type == InventoryItemType::Currency1 ? merged.begin() : merged.end(), reward);
    }
  }
  return merged;
}

}  // namespace belay::inline framework
