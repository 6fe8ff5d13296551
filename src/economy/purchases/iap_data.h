#pragma once

#include "economy/purchases/iap_item_type.h"
#include "engine/core/parameters.h"
#include "framework/inventory/reward_data.h"
#include "sdk/store.h"

namespace belay::economy {

BELAY_ENUM(IAPDataItemProcessingType, InventoryReward, Custom);

struct IAPDataItem {
  std::string AndroidName;
  std::string iOSName;
  IAPItemType EnumValue{};
  IAPDataItemProcessingType ProcessingType{};
  sdk::ProductType ProductType{};
  std::vector<RewardData> Rewards;
  BELAY_RECORD(AndroidName, iOSName, EnumValue, ProcessingType, ProductType, Rewards);

  // The store's product id.
  std::string GetNameWithPrefix() const;
  std::string GetPrefixlessName(bool isIOS) const;
  bool Grants(InventoryItemType type) const;
  bool IsSubscription() const { return ProductType == sdk::ProductType::Subscription; }
};

// The product catalogue.
struct IAPData {
  std::vector<IAPDataItem> Items;
  // Starts the product ids on every platform.
  std::string AndroidIdPrefix;
  std::string iOSIdPrefix;
  BELAY_RECORD(Items, AndroidIdPrefix, iOSIdPrefix);

  const IAPDataItem* FindItemWithType(IAPItemType type) const;
  const IAPDataItem* FindItemWithName(std::string_view name) const;
};

using PurchaseCallback = std::function<void(IAPResultType)>;

// One purchase, as the grant and its listeners see it.
struct IAPTrack {
  std::string CurrentPurchaseUuid;
  std::string PurchaseSource;
  sdk::StoreProduct Product;
  // Empty when nobody is waiting, as for a purchase that was paid just before the game was killed.
  PurchaseCallback OnPurchaseComplete;
  // Delivered again to a player who already owns it.
  bool IsRestore = false;
  IAPDataItem BoughtItem;
  bool IsMockPurchase = false;
  Parameters AdditionalParameters;
};

}  // namespace belay::economy
