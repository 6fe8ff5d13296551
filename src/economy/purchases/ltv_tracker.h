#pragma once

#include <limits>

#include "economy/purchases/iap_data.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::economy {

struct PurchaseRecord {
  std::string productId;
  std::string currencyCode;
  float price = 0;
  int64_t timestamp = 0;
  std::string purchaseSource;
  BELAY_RECORD(productId, currencyCode, price, timestamp, purchaseSource);
};

// What the player has paid, and has earned us by watching ads.
class LTVTracker {
 public:
  struct PersistenceTypes {
    // Sums by currency; nothing is converted, despite the key.
    static constexpr PersistedItem<std::string> iapRevenue{"ltv_iap_usd", "{}"};
    static constexpr PersistedItem<float> adRevenue{"ltv_ads_usd", 0};
    static constexpr PersistedItem<std::string> iapRecords{"iap_records", "[]"};
    static constexpr PersistedItem<int64_t> firstPaymentTimeForOldPayers{"first_payment_time_for_old_payers",
                                                                         std::numeric_limits<int>::max()};
  };

  static void RegisterToEvents();
  static void OnIAP(const IAPTrack& track);
  static void RecordIAP(const IAPTrack& track);

  static void CollectIAPLTV(const std::string& currencyCode, float revenue);
  static float GetIAPRevenueForCurrency(const std::string& currencyCode);
  // Returns the new total.
  static float CollectAdLTV(float revenue);
  static std::vector<PurchaseRecord> GetIAPRecords();

  // For saves from before there were segments.
  static void MigrateSegment();
  static int64_t GetFirstPurchaseTimestamp();
  static void SetFirstPaymentTimeForOldPayers();
};

}  // namespace belay::economy
