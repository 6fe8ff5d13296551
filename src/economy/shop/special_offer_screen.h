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

  void OnNotShown() const override { Invoke(onComplete); }
};

// The pop-up of one step.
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

// The no-ads pop-up inside a level. It stays open after a purchase that fails.
class InGameSpecialOfferScreen : public OnCompleteScreen {
 public:
  Handle<ShopItem> item;
  Handle<VanuButton> closeButton;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void Close();
};

class SpecialOfferFlowItem : public meta::IFlowItem {
 public:
  explicit SpecialOfferFlowItem(bool afterWin) : _afterWin(afterWin) {}

  void Process(Action onComplete) override;

 private:
  bool _afterWin;
};

}  // namespace belay::economy
