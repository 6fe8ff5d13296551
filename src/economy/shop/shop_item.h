#pragma once

#include "economy/purchases/iap_item_type.h"
#include "economy/shop/product_contents.h"
#include "economy/shop/shop_item_button.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

// A product that can be bought with one tap: a row of the shop, or an offer inside another screen.
class ShopItem : public Component {
 public:
  Handle<ShopItemButton> button;
  ProductContents contents;

  // The completion runs when the player closes the success screen.
  virtual void Prepare(IAPItemType iapType, std::string purchaseSource, Action onComplete, Action onFailAction = {});
  void UpdateParameters(std::string purchaseSource, Action onComplete);
  // Lets a row that the shop has just switched on take itself off sale.
  virtual void UpdateActivity() {}

  void OnItemClicked();
  virtual void OnPurchaseComplete(IAPResultType result);

 protected:
  // Switches the row on or off, and has the shop around it close the gap.
  void SetOnSale(bool onSale);

  IAPItemType _iapType{};
  std::string _purchaseSource;
  Action _onComplete;
  Action _onFail;
};

// One step of the special offers, on sale while it is among the next ones.
class SpecialOfferShopItem : public ShopItem {
 public:
  explicit SpecialOfferShopItem(int step) : step(step) {}

  const int step;

  void Prepare(IAPItemType iapType, std::string purchaseSource, Action onComplete, Action onFailAction) override;
  void UpdateActivity() override;
};

// The offer on the level-fail screen.
using EndGameSpecialOfferItem = ShopItem;

}  // namespace belay::economy
