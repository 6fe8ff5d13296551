/*
 * Holds the shop's row types and the fixed choices made from them, all static. A row type leads to
 * its template by name and to its product through TryGetIAPType, while the list functions return a
 * new vector at each call. The saved flags here are shared by the menu's shop button and the free
 * chest's block.
 */
#pragma once

#include "economy/purchases/iap_item_type.h"
#include "framework/persistence/persistence_manager.h"

namespace belay::economy {

// A row's template is "Shop/Contents/" and its name here.
BELAY_ENUM(ShopItemType, SpecialOffer1, SpecialOffer2, SpecialOffer3, SpecialOffer4, SpecialOffer5, SpecialOffer6,
           StarterPack, MasterPack, MegaPack, LegendaryPack, GiantPack, Coin1, Coin2, Coin3, Coin4, BoosterPack1,
           BoosterPack2, BoosterPack3, UnlimitedLife1Hr, SkipAdSpecialOffer1, SkipAdSpecialOffer2, SkipAdSpecialOffer3,
           SkipAdSpecialOffer4, SkipAdSpecialOffer5, SkipAdTicket1, SkipAdTicket2, SkipAdTicket3, SkipAdTicket4,
           SkipAdInfo, FreeSkipAdTicket, SpecialOffer7, EpicPack, StarterPack2, Coin5, Coin6, LimitedSub,
           UnlimitedLife24Hrs);

// The shop's fixed tables.
class ShopHelper {
 public:
  using enum ShopItemType;
  using Items = std::vector<ShopItemType>;

  struct PersistedTypes {
    // ShopButton keeps its badge off until this is true, even when something is free.
    static constexpr PersistedItem<bool> FreeChestIntroScreenShown{"FreeChestIntroScreenShown", false};
    // Set by the chest's first free claim; from then on the chest has a countdown and costs an ad.
    static constexpr PersistedItem<bool> ShopFreeOpenClaimed{"ShopFreeOpenClaimed", false};
    static constexpr PersistedItem<std::string> BoughtSpecialOffers{"BoughtSpecialOffers"};
  };

  // By step.
  static constexpr ShopItemType specialOfferMap[] = {SpecialOffer1, SpecialOffer2, SpecialOffer3, SpecialOffer4,
                                                     SpecialOffer5, SpecialOffer6, SpecialOffer7};

  static bool IsEnabled();
  static bool IsNotificationAvailable();
  // Nothing for a row that sells nothing.
  static std::optional<IAPItemType> TryGetIAPType(ShopItemType type);
  // Lets ShopScreen keep a row that has no product, so that it is shown, hidden and updated with
  // the rest.
  static bool IsInfoItem(ShopItemType type) { return type == SkipAdInfo; }
  // StarterPack2 has a template and a product, yet the shop switches its row off at each refresh.
  static bool CanShowItem(ShopItemType type) { return type != StarterPack2; }

  static Items GetSpecialOfferItems() { return {std::begin(specialOfferMap), std::end(specialOfferMap)}; }
  static Items GetSkipAdSpecialOfferItems() {
    return {SkipAdSpecialOffer1, SkipAdSpecialOffer2, SkipAdSpecialOffer3, SkipAdSpecialOffer4, SkipAdSpecialOffer5};
  }
  // The last two have no product, so TryGetIAPType gives nothing for them.
  static Items GetSkipAdTicketItems() {
    return {SkipAdTicket1, SkipAdTicket2, SkipAdTicket3, SkipAdTicket4, SkipAdInfo, FreeSkipAdTicket};
  }
  static Items GetBoosterItems() { return {BoosterPack1, BoosterPack2, BoosterPack3}; }
  static Items GetNoAdsItems() { return {SpecialOffer1}; }
  static Items GetSubscriptionItems() { return {LimitedSub}; }
};

}  // namespace belay::economy
