/*
 * Answers the shop's questions that need configuration, saved state or the product table. Being
 * enabled is a config flag, the badge combines the free chest's saved state with the skip-ad
 * tickets' own check, and TryGetIAPType turns a row type into the product it sells. No answer is
 * kept here, so a change in config or saved state shows at the next call.
 */
#include "economy/shop/shop_helper.h"

#include "config/config_system.h"
#include "economy/ads/skip_ad_ticket_adapter.h"
#include "economy/shop/free_chest_helper.h"

namespace belay::economy {
namespace {

using enum ShopItemType;
using enum IAPItemType;

// Scanned from the top, so a row type listed twice would yield its first product. SkipAdInfo and
// FreeSkipAdTicket have no entry, as they sell nothing. A new row that sells something needs one,
// or ShopScreen neither prepares nor refreshes it. Both enums are in scope at once, which works
// because their names are spelled differently.
constexpr std::pair<ShopItemType, IAPItemType> kShopMap[] = {{SpecialOffer1, special_offer_1},
                                                             {SpecialOffer2, special_offer_2},
                                                             {SpecialOffer3, special_offer_3},
                                                             {SpecialOffer4, special_offer_4},
                                                             {SpecialOffer5, special_offer_5},
                                                             {SpecialOffer6, special_offer_6},
                                                             {SpecialOffer7, special_offer_7},
                                                             {StarterPack, starter_pack},
                                                             {StarterPack2, starter_pack_2},
                                                             {MasterPack, master_pack},
                                                             {MegaPack, mega_pack},
                                                             {EpicPack, epic_pack},
                                                             {GiantPack, giant_pack},
                                                             {LegendaryPack, legendary_pack},
                                                             {Coin1, coin_1},
                                                             {Coin2, coin_2},
                                                             {Coin3, coin_3},
                                                             {Coin4, coin_4},
                                                             {Coin5, coin_5},
                                                             {Coin6, coin_6},
                                                             {BoosterPack1, booster_pack_1},
                                                             {BoosterPack2, booster_pack_2},
                                                             {BoosterPack3, booster_pack_3},
                                                             {UnlimitedLife1Hr, unlimited_life_1hr},
                                                             {UnlimitedLife24Hrs, unlimited_life_24hrs},
                                                             {SkipAdSpecialOffer1, skip_ad_special_offer_1},
                                                             {SkipAdSpecialOffer2, skip_ad_special_offer_2},
                                                             {SkipAdSpecialOffer3, skip_ad_special_offer_3},
                                                             {SkipAdSpecialOffer4, skip_ad_special_offer_4},
                                                             {SkipAdSpecialOffer5, skip_ad_special_offer_5},
                                                             {SkipAdTicket1, skip_ad_1},
                                                             {SkipAdTicket2, skip_ad_2},
                                                             {SkipAdTicket3, skip_ad_3},
                                                             {SkipAdTicket4, skip_ad_4},
                                                             {LimitedSub, limited_sub}};

}  // namespace

// ShopButton hides itself when this is false, and ShopScreen closes again at once if it is opened
// all the same.
bool ShopHelper::IsEnabled() { return ConfigSystem::GetBool(ConfigKey::ShopEnabled); }

// The badge says "FREE": a chest that is ready only for an ad does not count.
bool ShopHelper::IsNotificationAvailable() {
  // Both conditions matter: before the entry level the chest's block is hidden, so a badge would
  // lead to nothing, and after the first free claim a chest costs an ad.
  const bool isChestFree =
      FreeChestHelper::IsEntryLevelPassed() && !PersistenceManager::Get(PersistedTypes::ShopFreeOpenClaimed);
  // Either source is enough, and the tickets are asked only when the chest is not free.
  return isChestFree || SkipAdTicketAdapter::ShouldShowFreeOnShop();
}

// Callers must allow for an empty result, unless the type is known to be in the table, as a
// booster pack is.
std::optional<IAPItemType> ShopHelper::TryGetIAPType(ShopItemType type) {
  for (const auto& [row, product] : kShopMap) {
    if (row == type) return product;
  }
  return std::nullopt;
}

}  // namespace belay::economy
