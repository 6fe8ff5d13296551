#pragma once

#include "economy/purchases/iap_data.h"

namespace belay::economy {

// The layer between the game and the store. A transaction's id is saved in the same frame as its grant, and only
// then confirmed to the store, so each purchase is granted exactly once wherever the game is killed.
class BaseIAPPlatform {
 public:
  // What blocks input while a purchase is under way.
  static constexpr const char* kOverlayTemplate = "Purchases/Overlay";

  // Connects once the tunables are known, and keeps trying until the store answers.
  static void Init();

  // One at a time.
  static void Purchase(IAPTrack request);
  static void ProcessItemBought(const IAPTrack& track);
  static void ProcessInventoryRewards(const IAPTrack& track);

  static std::string GetPriceString(IAPItemType type);
  static std::string FormatPrice(const sdk::StoreProduct& product);
  static inline constinit Event<> OnPricesKnown;
};

}  // namespace belay::economy
