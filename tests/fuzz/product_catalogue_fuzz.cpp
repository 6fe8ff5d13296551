/*
 * Feeds arbitrary bytes to the catalogue parser and, if they parse, looks up each item type and
 * then the found item's own name, so that a crash in either shows up as a finding.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/purchases/iap_data.h"
#include "quiet_log.h"

// The product catalogue, and the look-ups that the shop and the store make in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace belay::economy;
  // Installs the log handler on the first input only.
  static const bool silenced = (belay::fuzz::SilenceLog(), true);
  (void)silenced;
  const auto catalogue = belay::TryFromJson<IAPData>(std::string_view(reinterpret_cast<const char*>(data), size), "");
  if (!catalogue) return 0;
  for (IAPItemType type : belay::EnumValues<IAPItemType>()) {
    if (const IAPDataItem* item = catalogue->FindItemWithType(type)) {
      (void)item->Grants(belay::InventoryItemType::Currency1);
      (void)catalogue->FindItemWithName(item->GetNameWithPrefix());
      (void)item->GetPrefixlessName(true);
    }
  }
  return 0;
}
