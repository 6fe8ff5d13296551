/*
 * Names the products and the two outcomes of a purchase. Add a product at the end: one put in the
 * middle would shift the numbers after it, and saved data would then point at other products.
 */
#pragma once

#include "engine/core/enum.h"

namespace belay::economy {

// Every product. The numbers are stored, and the names end the store's product ids.
BELAY_ENUM(IAPItemType, special_offer_1, special_offer_2, special_offer_3, special_offer_4, special_offer_5,
           special_offer_6, starter_pack, master_pack, mega_pack, legendary_pack, giant_pack, coin_1, coin_2, coin_3,
           coin_4, booster_pack_1, booster_pack_2, booster_pack_3, end_game_special_offer_1, unlimited_life_1hr,
           end_game_special_offer_2, special_offer_7, end_game_special_offer_3, epic_pack, skip_ad_1, skip_ad_2,
           skip_ad_3, skip_ad_4, skip_ad_special_offer_1, skip_ad_special_offer_2, skip_ad_special_offer_3,
           skip_ad_special_offer_4, skip_ad_special_offer_5, starter_pack_2, coin_5, coin_6, seasonal_event,
           limited_sub, lifetime_sub, limited_time_offer_1, limited_time_offer_2, limited_time_offer_3,
           limited_time_offer_4, limited_time_offer_5, limited_time_offer_6, limited_time_offer_7,
           unlimited_life_24hrs);

// Fail does not prove that nothing was paid: a store that stays silent too long also ends in Fail,
// and the purchase may still be delivered later.
BELAY_ENUM(IAPResultType, Success, Fail);

}  // namespace belay::economy
