#pragma once

#include "economy/shop/shop_item.h"
#include "framework/screens/base_screen.h"
#include "meta/flow/flow_item.h"

namespace belay::economy {

struct SpecialOfferScreenParameters : BaseScreenParameters {
  SpecialOfferScreenParameters(Action onComplete, std::string source)
      : onComplete(std::move(onComplete)), source(std::move(source)) {}

  // After a purchase it runs twice: at once, and when the success screen is closed.
  Action onComplete;
  std::string source;
};

// The pop-up of one step. Inside a level the no-ads one is raised above the level's own overlays.
class SpecialOfferScreen : public BaseScreen {
 public:
  explicit SpecialOfferScreen(IAPItemType iapType) : _iapType(iapType) {}

  Handle<ShopItemButton> buyButton;
  Handle<VanuButton> closeButton;
  ProductContents contents;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;
  void OnBuyClicked();
  void OnPurchaseComplete(IAPResultType result);
  void CloseButtonClicked();

 private:
  IAPItemType _iapType;
  Action _onComplete;
  std::string _source;
};

// Sells the no-ads offer inside a level, through the ShopItem on its own node.
class InGameSpecialOfferScreen : public OnCompleteScreen {
 public:
  void Prepare(const BaseScreenParameters& parameters) override;
};

class SpecialOfferFlowItem : public meta::IFlowItem {
 public:
  explicit SpecialOfferFlowItem(bool afterWin) : _afterWin(afterWin) {}

  void Process(Action onComplete) override;

 private:
  bool _afterWin;
};

}  // namespace belay::economy
