#pragma once

#include "economy/purchases/iap_data.h"

namespace belay::economy {

// Products and purchases, as the features see them.
class IAPHelper {
 public:
  static int IAPDataVersion();
  static std::string IAPDataFileName();
  // May be replaced at a scene load: keep no reference into it.
  static const IAPData& Data();
  static void ResetDataCache();

  static const IAPDataItem* FindItem(IAPItemType type) { return Data().FindItemWithType(type); }
  static const IAPDataItem* FindItem(std::string_view name) { return Data().FindItemWithName(name); }
  static std::string GetActivePrefix() { return Data().AndroidIdPrefix; }
  // These two throw for a product that the catalogue lacks. The price is "---" until the store has answered.
  static const std::vector<RewardData>& GetRewards(IAPItemType type) { return RequireItem(type).Rewards; }
  static std::string GetPriceString(IAPItemType type);
  static const IAPDataItem& RequireItem(IAPItemType type);
  static int GetPurchaseCountForItem(IAPItemType type);

  // Calls back with Success after the grant, or with Fail; never for a product that the catalogue lacks. The caller
  // may be gone by then, so capture a handle.
  static void StartPurchase(IAPItemType type, std::string source, PurchaseCallback onComplete,
                            Parameters additionalParameters = {});

  static void TriggerOnItemBought(const IAPTrack& track) { OnItemBought.Raise(track); }
  // After the rewards are granted, before the requester hears of it.
  static inline constinit Event<const IAPTrack&> OnItemBought;
};

// What a product of the Custom processing type grants. The action is told whether this is a re-delivery.
class IAPCustomProcessors {
 public:
  using Processor = std::function<void(bool isRestore)>;

  static std::map<IAPItemType, Processor>& CustomProcessorDict();
  static Processor GetCustomProcessor(IAPItemType type);
};

}  // namespace belay::economy
