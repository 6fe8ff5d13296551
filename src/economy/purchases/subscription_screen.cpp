/*
 * Sells the two plans in three places: a screen of its own, a row in the shop and a flow step that
 * may open that screen. The screen and the row both take the chosen plan from SubscriptionPlans,
 * and a purchase that does not fail leads to the same success screen and then the reward screen.
 * The flow step passes control straight on when there is nothing to offer.
 */
#include "economy/purchases/subscription_screen.h"

#include "economy/ads/ad_manager_adapter.h"
#include "economy/purchases/iap_helper.h"
#include "economy/purchases/subscription_helper.h"
#include "framework/screens/screen_manager.h"
#include "meta/presentation/reward_screen_helper.h"

namespace belay::economy {
namespace {

// The success screen, then the plan's first rewards.
void Celebrate(IAPItemType plan, Action onComplete) {
  ScreenManager::ShowScreen(ScreenType::PurchaseSuccess, [plan, onComplete] {
    using enum meta::RewardScreenType;
    const bool monthly = plan == IAPItemType::limited_sub;
    meta::RewardScreenParameters parameters;
    parameters.rewardScreenType = monthly ? SubscriptionLimited : SubscriptionLifeTime;
    parameters.onComplete = onComplete;
    // The rewards are set under the screen's type before that screen opens. The lifetime plan sets
    // an empty list.
    meta::RewardScreenHelper::SetRewardData(
        parameters.rewardScreenType,
        monthly ? SubscriptionHelper::GetSubscriptionRewards(plan) : std::vector<RewardData>());
    ScreenManager::ShowScreen(ScreenType::RewardScreen, parameters);
  });
}

}  // namespace

void SubscriptionScreen::PrepareOnce() {
  closeButton->AddListener(this, [this] { CloseScreen(); });
  plans->Prepare([this](IAPItemType plan) { Buy(plan); });
}

void SubscriptionScreen::CloseScreen() {
  TriggerOnComplete();
  HideScreen();
}

void SubscriptionScreen::Buy(IAPItemType plan) {
  IAPHelper::StartPurchase(plan, "subscription_screen",
                           [self = Handle<SubscriptionScreen>(this), plan](IAPResultType result) {
                             // A failure leaves the plans open and does not report completion, so
                             // the player can choose again.
                             if (result == IAPResultType::Fail)
                               return ScreenManager::ShowScreen(ScreenType::PurchaseFail);
                             // The purchase may outlast the screen, hence the handle. The
                             // celebration is shown either way, and gets no action because
                             // CloseScreen is what reports completion.
                             if (self) self->CloseScreen();
                             Celebrate(plan, nullptr);
                           });
}

void SubscriptionShopItem::Prepare(IAPItemType, std::string purchaseSource, Action onComplete, Action onFailAction) {
  _onFail = onFailAction ? std::move(onFailAction) : onComplete;
  UpdateParameters(std::move(purchaseSource), std::move(onComplete));
  plans->Prepare([this](IAPItemType plan) {
    // One row sells both plans, so the type is known only at the tap. It is set before the click
    // is handled, and OnPurchaseComplete reads it again to celebrate the right plan.
    _iapType = plan;
    OnItemClicked();
  });
}

void SubscriptionShopItem::UpdateActivity() {
  SetOnSale(SubscriptionHelper::IsEnabled() && !AdManagerAdapter::IsNoAd());
}

void SubscriptionShopItem::OnPurchaseComplete(IAPResultType result) {
  if (result == IAPResultType::Fail) return ShopItem::OnPurchaseComplete(result);
  SetOnSale(false);
  Celebrate(_iapType, _onComplete);
}

void SubscriptionFlowItem::Process(Action onComplete) {
  const bool subscribed =
      AdManagerAdapter::IsNoAd() || SubscriptionHelper::IsSubscriptionActive(IAPItemType::limited_sub);
  if (!_afterWin || subscribed || !SubscriptionHelper::ShouldShowSubscriptionFlow()) return Invoke(onComplete);
  ScreenManager::ShowScreen(ScreenType::SubscriptionScreen, std::move(onComplete));
}

}  // namespace belay::economy
