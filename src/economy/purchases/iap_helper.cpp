/*
 * Serves the product catalogue from a cache that follows the version number in the config, and
 * hands purchases on to BaseIAPPlatform. Lookups go through Data(), so the first one after a
 * version change loads another file and leaves earlier pointers into the catalogue dangling. The
 * grant actions of Custom products sit in a map of their own, looked up by product.
 */
#include "economy/purchases/iap_helper.h"

#include "config/config_system.h"
#include "economy/purchases/base_iap_platform.h"
#include "economy/purchases/ltv_tracker.h"
#include "engine/core/resources.h"

namespace belay::economy {
namespace {

constexpr const char* kShippedCatalogue = "IAPData1";

struct CatalogueCache {
  int version = -1;
  std::optional<IAPData> data;
};

CatalogueCache& Cache() {
  static CatalogueCache cache;
  return cache;
}

}  // namespace

int IAPHelper::IAPDataVersion() { return ConfigSystem::GetInt(ConfigKey::IAPDataJson); }

std::string IAPHelper::IAPDataFileName() { return fmt::format("IAPData{}", IAPDataVersion()); }

const IAPData& IAPHelper::Data() {
  CatalogueCache& cache = Cache();
  if (!cache.data || cache.version != IAPDataVersion()) {
    cache = {IAPDataVersion(), Resources::Load<IAPData>(IAPDataFileName())};
    // The version asked for is kept even when its file did not load, so the load is not tried
    // again on each call. If the config says 7 and IAPData7 is absent, IAPData1 is served as
    // version 7 until the config changes or the cache is reset.
    if (!cache.data) cache.data = Resources::Load<IAPData>(kShippedCatalogue).value_or(IAPData{});
  }
  return *cache.data;
}

// The version stays, but empty data is enough to make the next Data() load again.
void IAPHelper::ResetDataCache() { Cache().data.reset(); }

const IAPDataItem& IAPHelper::RequireItem(IAPItemType type) {
  const IAPDataItem* item = FindItem(type);
  if (!item) throw std::runtime_error(fmt::format("{} has no row for {}", IAPDataFileName(), type));
  return *item;
}

std::string IAPHelper::GetPriceString(IAPItemType type) { return BaseIAPPlatform::GetPriceString(type); }

// The id comes from the enumerator's name, so this also works for a product that the catalogue has
// dropped. Restores count too, since RecordIAP writes a row for them; rows saved under another
// prefix do not.
int IAPHelper::GetPurchaseCountForItem(IAPItemType type) {
  const std::string id = GetActivePrefix() + EnumName(type);
  return static_cast<int>(std::ranges::count(LTVTracker::GetIAPRecords(), id, &PurchaseRecord::productId));
}

void IAPHelper::StartPurchase(IAPItemType type, std::string source, PurchaseCallback onComplete,
                              Parameters additionalParameters) {
  const IAPDataItem* item = FindItem(type);
  if (!item) return;
  // The row is copied into the track, so a catalogue reload during the purchase does not touch it.
  BaseIAPPlatform::Purchase({.PurchaseSource = std::move(source),
                             .OnPurchaseComplete = std::move(onComplete),
                             .BoughtItem = *item,
                             .AdditionalParameters = std::move(additionalParameters)});
}

std::map<IAPItemType, IAPCustomProcessors::Processor>& IAPCustomProcessors::CustomProcessorDict() {
  static std::map<IAPItemType, Processor> processors;
  return processors;
}

IAPCustomProcessors::Processor IAPCustomProcessors::GetCustomProcessor(IAPItemType type) {
  const auto found = CustomProcessorDict().find(type);
  // An empty function when nothing is registered for the product.
  return found == CustomProcessorDict().end() ? nullptr : found->second;
}

}  // namespace belay::economy
