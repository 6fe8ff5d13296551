#pragma once

#include "engine/scene/node.h"

namespace belay::economy {

// The shop and all the screens that it leads to.
void RegisterShopViews();

// Its parts.
void RegisterShopRows();
void RegisterSpecialOfferViews();
void RegisterSubscriptionViews();
void RegisterPurchaseResultViews();
void RegisterFreeChestViews();
void BuildFreeChestBlock(Node& root);

}  // namespace belay::economy
