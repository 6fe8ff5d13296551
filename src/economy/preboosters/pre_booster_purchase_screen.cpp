/*
 * Runs the sale of one pre-booster. A tap on the purchase button first tries to pay with coins,
 * and opens the shop if that fails. When the shop reports a purchase, the pre-booster is either
 * already granted by it or tried for coins once more. Success on either path selects the
 * pre-booster and returns to its screen.
 */
#include "economy/preboosters/pre_booster_purchase_screen.h"

#include "economy/purchases/iap_helper.h"
#include "economy/shop/shop_screen_parameters.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"

namespace belay::economy {

void PreBoosterPurchaseScreen::PrepareOnce() {
  closeButton->AddListener(this, [this] { Return(); });
  purchaseButton->AddListener(this, [this] { OnPurchaseClicked(); });
  // Remembers whether the latest purchase contained this very item, for OnShopPurchaseComplete to
  // read. Item() reads _data, so the null check comes first.
  IAPHelper::OnItemBought.Subscribe(
      this, [this](const IAPTrack& track) { _lastPurchaseGrantedItem = _data && track.BoughtItem.Grants(Item()); });
}

void PreBoosterPurchaseScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  _data = ParametersAs<PreBoosterPurchaseScreenParameters>(parameters).Data;
  // Without data the texts stay as they were, and OnPurchaseClicked does nothing.
  if (!_data) return;
  priceText->SetText(std::to_string(_data->Price));
  countText->SetText(fmt::format("x{}", _data->PurchaseRewardAmount));
  nameText->SetText(_data->BoosterName);
  descriptionText->SetText(_data->BoosterDescription);
  icon->SetSprite(PreBoosterHelper::SpriteOf(_data->Type));
}

void PreBoosterPurchaseScreen::OnPurchaseClicked() {
  if (!_data || TryBuyWithCoins()) return;
  ShopScreenParameters shop;
  shop.source = "pre_booster";
  shop.hideScreenAfterPurchase = true;
  // Holds a handle and tests it, as this screen may be gone by the time the shop calls back.
  shop.onPurchaseComplete = [self = Handle<PreBoosterPurchaseScreen>(this)] {
    if (self) self->OnShopPurchaseComplete();
  };
  ScreenManager::ShowScreen(ScreenType::ShopScreen, shop);
}

void PreBoosterPurchaseScreen::OnShopPurchaseComplete() {
  // Clears the flag while reading it, so that it can't count for a later purchase. If the coins
  // still fall short after this, the screen simply stays open.
  if (std::exchange(_lastPurchaseGrantedItem, false)) return SelectAndReturn();
  TryBuyWithCoins();
}

bool PreBoosterPurchaseScreen::TryBuyWithCoins() {
  constexpr const char* kSource = "pre_booster_purchase_screen";
  if (!InventoryHelper::TrySpendItem(InventoryItemType::Currency1, _data->Price, kSource, EnumName(_data->Type)))
    return false;
  InventoryHelper::AddInventoryItem(Item(), _data->PurchaseRewardAmount, kSource, EnumName(_data->Type));
  SelectAndReturn();
  return true;
}

void PreBoosterPurchaseScreen::SelectAndReturn() {
  PreBoosterHelper::UpdateSelectionPreBooster(_data->Type, true);
  Return();
}

void PreBoosterPurchaseScreen::Return() {
  HideScreen();
  ScreenManager::ShowScreen(ScreenType::PreBoosterScreen);
}

}  // namespace belay::economy
