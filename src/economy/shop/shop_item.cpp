/*
 * Carries a tap on a price button through to the purchase and its result screen. Prepare ties the
 * row to one product and must run before a tap can do anything; the store's answer then opens the
 * success or the failure screen, which is handed the matching callback. A special offer's row also
 * listens for offer updates and goes on or off sale with them.
 */
#include "economy/shop/shop_item.h"

#include "economy/purchases/base_iap_platform.h"
#include "economy/purchases/iap_helper.h"
#include "economy/shop/shop_screen.h"
#include "economy/shop/special_offer_helper.h"
#include "framework/audio/audio_manager.h"
#include "framework/screens/screen_manager.h"

namespace belay::economy {

void ShopItem::Prepare(IAPItemType iapType, std::string purchaseSource, Action onComplete, Action onFailAction) {
  _iapType = iapType;
  // Copied before onComplete is moved away below. Without a failure action, both result screens
  // lead to the same callback.
  _onFail = onFailAction ? std::move(onFailAction) : onComplete;
  UpdateParameters(std::move(purchaseSource), std::move(onComplete));
  button->Prepare(iapType);
  // Prepare may run again, and a second listener would start two purchases for one tap.
  button->GetButton().RemoveListener(this);
  button->GetButton().AddListener(this, [this] { OnItemClicked(); });
  contents.Show(IAPHelper::GetRewards(iapType));
}

void ShopItem::UpdateParameters(std::string purchaseSource, Action onComplete) {
  _purchaseSource = std::move(purchaseSource);
  _onComplete = std::move(onComplete);
}

void ShopItem::OnItemClicked() {
  // The row may be destroyed before the store answers; no result screen is opened from here then.
  IAPHelper::StartPurchase(_iapType, _purchaseSource, [self = Handle<ShopItem>(this)](IAPResultType result) {
    if (self) self->OnPurchaseComplete(result);
  });
}

void ShopItem::OnPurchaseComplete(IAPResultType result) {
  if (result == IAPResultType::Fail) return ScreenManager::ShowScreen(ScreenType::PurchaseFail, _onFail);
  AudioManager::PlayAudio(AudioType::CoinCollect);
  ScreenManager::ShowScreen(ScreenType::PurchaseSuccess, _onComplete);
}

void ShopItem::SetOnSale(bool onSale) {
  GetNode().SetActive(onSale);
  if (auto* shop = GetNode().GetInParents<ShopScreen>()) shop->ForceUpdateLayout();
}

void SpecialOfferShopItem::Prepare(IAPItemType iapType, std::string purchaseSource, Action onComplete,
                                   Action onFailAction) {
  ShopItem::Prepare(iapType, std::move(purchaseSource), std::move(onComplete), std::move(onFailAction));
  SpecialOfferHelper::OnSpecialOfferUpdate.Unsubscribe(this);
  SpecialOfferHelper::OnSpecialOfferUpdate.Subscribe(this, [this] { UpdateActivity(); });
}

void SpecialOfferShopItem::UpdateActivity() {
  const auto offers =
      SpecialOfferHelper::GetBundleSpecialOffersToShow(ShopScreen::IsSource("ego_"), ShopScreen::IsSource("life_"));
  // Steps count from 0, so 0 is SpecialOffer1 and 6 is the last.
  SetOnSale(std::ranges::count(offers, ShopHelper::specialOfferMap[step]) > 0);
}

}  // namespace belay::economy
