/*
 * Runs the special offer pop-ups, from the flow step that opens them to the purchase and the way
 * back. SpecialOfferFlowItem hands its continuation to the screen, which must invoke it for the
 * flow to go on. The in-level variant leaves the purchase to its ShopItem.
 */
#include "economy/shop/special_offer_screen.h"

#include "config/config_system.h"
#include "economy/purchases/iap_helper.h"
#include "economy/shop/special_offer_helper.h"
#include "framework/game_hooks.h"
#include "framework/screens/screen_manager.h"

namespace belay::economy {

void SpecialOfferScreen::PrepareOnce() {
  buyButton->GetButton().AddListener(this, [this] { OnBuyClicked(); });
  closeButton->AddListener(this, [this] { CloseButtonClicked(); });
  // The product is fixed when the screen is constructed, so its contents need showing once; the
  // callback and the source change with each opening.
  contents.Show(IAPHelper::GetRewards(_iapType));
}

void SpecialOfferScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& offer = ParametersAs<SpecialOfferScreenParameters>(parameters);
  _onComplete = offer.onComplete;
  _source = offer.source;
  buyButton->Prepare(_iapType);
}

void SpecialOfferScreen::OnBuyClicked() {
  // The store may answer after this screen is gone; the handle is then empty and the result is
  // dropped here.
  IAPHelper::StartPurchase(_iapType, _source, [self = Handle<SpecialOfferScreen>(this)](IAPResultType result) {
    if (self) self->OnPurchaseComplete(result);
  });
}

void SpecialOfferScreen::OnPurchaseComplete(IAPResultType result) {
  ScreenManager::ShowScreen(result == IAPResultType::Success ? ScreenType::PurchaseSuccess : ScreenType::PurchaseFail,
                            _onComplete);
  HideScreen();
  Invoke(_onComplete);
}

void SpecialOfferScreen::CloseButtonClicked() {
  Invoke(_onComplete);
  HideScreen();
}

void InGameSpecialOfferScreen::PrepareOnce() {
  closeButton->AddListener(this, [this] { Close(); });
  // It steps back for the result of its purchase, which it would otherwise cover.
  ScreenManager::OnScreenOpened.Subscribe(this, [this](ScreenType type) {
    // Its own opening is left out, or it would lose the order that Prepare gives it.
    if (type != ScreenType::SpecialOffer1) GetNode().SortedAt(SortingLayer::Screens, BaseSortingOrder);
  });
}

void InGameSpecialOfferScreen::Prepare(const BaseScreenParameters& parameters) {
  constexpr int kAboveTheLevel = 150;
  OnCompleteScreen::Prepare(parameters);
  // Set at each opening, because a purchase may have lowered it since.
  GetNode().SortedAt(SortingLayer::Screens, kAboveTheLevel);
  // The first callback closes the pop-up; the empty one leaves it open for another try.
  item->Prepare(
      IAPItemType::special_offer_1, "banner_close_in_game", [this] { Close(); }, [] {});
}

void InGameSpecialOfferScreen::Close() {
  HideScreen();
  TriggerOnComplete();
}

void SpecialOfferFlowItem::Process(Action onComplete) {
  // Each way out without a pop-up must still invoke the callback, or the flow would stop here.
  if (!_afterWin || !ConfigSystem::GetBool(ConfigKey::SpecialOfferAutoPopUpEnabled)) return Invoke(onComplete);
  const auto screen = SpecialOfferHelper::ShouldShowOfferScreen(SpecialOfferTrackType::Normal, Hooks().levelIndex());
  if (!screen) return Invoke(onComplete);
  // From here the screen owns the callback; if it is not shown, OnNotShown invokes it.
  ScreenManager::ShowScreen(*screen, SpecialOfferScreenParameters(std::move(onComplete), "special_offer_popup"));
}

}  // namespace belay::economy
