/*
 * Three ways to offer the plans: a screen and a shop row, which each hold a SubscriptionPlans and
 * act on the plan it reports, and a flow step that opens the screen.
 */
#pragma once

#include "economy/purchases/subscription_plans.h"
#include "framework/screens/base_screen.h"
#include "meta/flow/flow_item.h"

namespace belay::economy {

class SubscriptionScreen : public OnCompleteScreen {
 public:
  Handle<SubscriptionPlans> plans;
  Handle<VanuButton> closeButton;

  void PrepareOnce() override;
  void CloseScreen();

 private:
  void Buy(IAPItemType plan);
};

// The shop's row for both plans.
class SubscriptionShopItem : public ShopItem {
 public:
  Handle<SubscriptionPlans> plans;

  void Prepare(IAPItemType iapType, std::string purchaseSource, Action onComplete, Action onFailAction) override;
  void UpdateActivity() override;
  void OnPurchaseComplete(IAPResultType result) override;
};

class SubscriptionFlowItem : public meta::IFlowItem {
 public:
  explicit SubscriptionFlowItem(bool afterWin) : _afterWin(afterWin) {}

  void Process(Action onComplete) override;

 private:
  // Fixed at construction; a step made with false passes straight on without showing the screen.
  bool _afterWin;
};

}  // namespace belay::economy
