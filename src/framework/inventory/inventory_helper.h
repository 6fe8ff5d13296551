#pragma once

#include "engine/core/event.h"
#include "framework/inventory/inventory_data.h"

namespace belay::inline framework {

// All that the player owns. A grant is stored at once; a `delayed` one is also held back from the shown count until
// ReduceDelayed releases it, as its flight lands. `source` and `custom` go to analytics.
class InventoryHelper {
 public:
  static void Init();

  // The stored count, or with isDelayed the shown one.
  static int GetInventoryItem(InventoryItemType type, bool isDelayed = false);
  // Amounts are 64-bit here, so that a price worked out from tunables cannot wrap round to a small one.
  static bool HasEnoughAmount(InventoryItemType type, int64_t amount) { return GetInventoryItem(type) >= amount; }

  // A grant or a spend of less than 0 is refused and logged: a price may be 0, never a payment to the player.
  static void AddInventoryItem(InventoryItemType type, int amount, const std::string& source,
                               const std::string& custom = {}, bool delayed = false);
  static void AddInventoryItem(const RewardData& reward, const std::string& source, const std::string& custom = {},
                               bool delayed = false);
  static void AddInventoryItems(const std::vector<RewardData>& rewards, const std::string& source,
                                const std::string& custom = {}, bool delayed = false);
  static bool TrySpendItem(InventoryItemType type, int64_t amount, const std::string& source,
                           const std::string& custom = {});
  // Sends no event and leaves a timed kind's end time alone.
  static void SetInventoryItem(InventoryItemType type, int amount);
  // For testers: as SetInventoryItem, and a timed kind starts counting from now.
  static void SetInventoryItemDebug(InventoryItemType type, int amount);
  static void ReduceDelayed(InventoryItemType type, int amount);

  // Calls back with the shown count, at once and on every change.
  static void RegisterTracker(Owner owner, InventoryItemType type, std::function<void(int)> callback);
  static void RemoveTracker(Owner owner, InventoryItemType type);

  static const InventoryDataItem& GetDataItem(InventoryItemType type);
  static bool IsTimedItem(InventoryItemType type) { return GetDataItem(type).isTimed; }
  static bool IsBoosterType(InventoryItemType type);
  static std::string GetAmountString(const RewardData& reward);
};

}  // namespace belay::inline framework
