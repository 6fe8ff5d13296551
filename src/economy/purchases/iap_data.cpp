/*
 * Builds and takes apart the store's product ids and searches the catalogue's rows. The ids depend
 * on the prefix of the catalogue that IAPHelper has loaded at the time of the call.
 */
#include "economy/purchases/iap_data.h"

#include "economy/purchases/iap_helper.h"

namespace belay::economy {

std::string IAPDataItem::GetNameWithPrefix() const { return IAPHelper::GetActivePrefix() + AndroidName; }

std::string IAPDataItem::GetPrefixlessName(bool isIOS) const {
  const std::string& name = isIOS ? iOSName : AndroidName;
  if (name.find(IAPHelper::GetActivePrefix()) == std::string::npos) return name;
  // Keeps what follows the last dot: "a.b.coin_1" gives "coin_1". With no dot, npos + 1 wraps to 0
  // and the whole name stays.
  return name.substr(name.rfind('.') + 1);
}

bool IAPDataItem::Grants(InventoryItemType type) const {
  return std::ranges::find(Rewards, type, &RewardData::Type) != Rewards.end();
}

const IAPDataItem* IAPData::FindItemWithType(IAPItemType type) const {
  const auto item = std::ranges::find(Items, type, &IAPDataItem::EnumValue);
  return item == Items.end() ? nullptr : &*item;
}

// Matches the full id, prefix included. The pointer leads into Items and dies with it.
const IAPDataItem* IAPData::FindItemWithName(std::string_view name) const {
  const auto item = std::ranges::find(Items, name, &IAPDataItem::GetNameWithPrefix);
  return item == Items.end() ? nullptr : &*item;
}

}  // namespace belay::economy
