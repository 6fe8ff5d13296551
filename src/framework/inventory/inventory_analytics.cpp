/*
 * Turns inventory counts and changes into analytics parameters. Register subscribes two gatherers,
 * one that writes the counts as a comma-separated list by slot and one that writes them as JSON by
 * item type. SendGain and SendSpend both go through SendChange, which uses the same SlotList with
 * the amounts of the rewards in place of the stored counts.
 */
#include "framework/inventory/inventory_analytics.h"

#include "analytics/analytics_manager.h"
#include "analytics/server_analytics_platform.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/services/extensions.h"

namespace belay::inline framework {
namespace {

using Slot = AnalyticsMappingEnum;

// Caps only what is reported, never the count itself.
int GetLimitForType(Slot slot) {
  // The comparisons go by the order in which the slots are declared, and the first match wins. A
  // new slot therefore takes its cap from the place where it is inserted.
  if (slot <= Slot::currency_3) return 9'999'999;
  if (slot <= Slot::booster_4 || slot >= Slot::pre_booster_1_timed) return 9'999;
  if (slot == Slot::Life || slot == Slot::no_ads) return 9;
  if (slot == Slot::wheel_of_luck_ticket || slot == Slot::skip_ad_ticket) return 999;
  return 99'999;
}

std::string SlotList(Slot first, Slot last, const std::function<int(InventoryItemType)>& amountOf) {
  std::vector<int> numbers;
  for (Slot slot : EnumValues<Slot>()) {
    if (slot < first || slot > last) continue;
    const auto row = std::ranges::find(InventoryDataItems(), slot, &InventoryDataItem::mappingEnum);
    // A slot without an item writes 0, so that the later numbers keep their positions. A count of
    // 12,000,000 in currency_1 is written as 9999999.
    numbers.push_back(row != InventoryDataItems().end() ? std::min(amountOf(row->name), GetLimitForType(slot)) : 0);
  }
  return fmt::format("{}", fmt::join(numbers, ","));
}

int StoredCount(InventoryItemType type) { return InventoryHelper::GetInventoryItem(type); }

void SendChange(const std::string& change, std::span<const RewardData> rewards, const std::string& source,
                const std::string& custom) {
  const auto amountOf = [&](InventoryItemType type) {
    const auto reward = std::ranges::find(rewards, type, &RewardData::Type);
    // A type that is not among the rewards counts as 0, so the list shows only what changed.
    return reward != rewards.end() ? reward->Amount : 0;
  };
  Parameters details;
  for (const RewardData& reward : rewards) {
    details.TryAdd(ToUnderscoreCase(EnumName(reward.Type)) + "_" + change, reward.Amount);
  }
  details.SetAll({{"source", source}, {"custom", custom}});
  // A gain is sent as "inventory_gain" with "gain_amount", a spend as "inventory_spend" with
  // "spend_amount". The stored counts are read here, so they include the change only if the caller
  // has already applied it.
  AnalyticsManager::SendEvent(
      "inventory_" + change,
      {{change + "_amount", SlotList(Slot::currency_1, Slot::pre_booster_3_timed, amountOf)},
       {"source", source},
       {"custom", custom},
       {"inventory_counts_2", SlotList(Slot::pre_booster_1, Slot::pre_booster_3_timed, StoredCount)}},
      details);
}

}  // namespace

void InventoryAnalytics::Register() {
  AnalyticsManager::GatherAnyEventParameters.Subscribe(kForever, [](Parameters& parameters) {
    // The counts are read each time parameters are gathered, not once at registration.
    parameters.Set("inventory_counts", SlotList(Slot::currency_1, Slot::x2_multiplier, StoredCount));
  });
  ServerAnalyticsPlatform::AnyEventParameters.Subscribe(kForever, [](Parameters& parameters) {
    Parameters counts;
    // These counts are not capped, and they cover item types that have no slot as well.
    for (auto type : EnumValues<InventoryItemType>()) counts.Set(ToUnderscoreCase(EnumName(type)), StoredCount(type));
    parameters.Set("inventory_parameters", ToJson(counts));
  });
}

void InventoryAnalytics::SendGain(std::span<const RewardData> rewards, const std::string& source,
                                  const std::string& custom) {
  SendChange("gain", rewards, source, custom);
}

void InventoryAnalytics::SendSpend(const RewardData& price, const std::string& source, const std::string& custom) {
  // The price is viewed as a span of one element, without a copy. Its amount goes out as given,
  // with no minus sign added.
  SendChange("spend", {&price, 1}, source, custom);
}

}  // namespace belay::inline framework
