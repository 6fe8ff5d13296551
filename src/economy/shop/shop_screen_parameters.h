#pragma once

#include "economy/shop/shop_helper.h"
#include "framework/screens/base_screen.h"

namespace belay::economy {

struct ShopScreenParameters : BaseScreenParameters {
  // Where the shop was opened from; the purchase source of every row.
  std::string source;
  // When the player closes the success screen.
  Action onPurchaseComplete;
  // When the player leaves by the exit button.
  Action onScreenClosed;
  bool hideScreenAfterPurchase = false;
  std::vector<ShopItemType> shouldHideItems;

  void OnNotShown() const override { Invoke(onScreenClosed); }
};

}  // namespace belay::economy
