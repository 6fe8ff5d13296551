/*
 * Passes a pointer to one pre-booster's data from the tapped button to the purchase screen, which
 * fills its texts from it and grants the item it names.
 */
#pragma once

#include "economy/preboosters/pre_booster_helper.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "framework/screens/base_screen.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

struct PreBoosterPurchaseScreenParameters : BaseScreenParameters {
  // Null is accepted: the screen then leaves its texts alone and sells nothing.
  explicit PreBoosterPurchaseScreenParameters(const PreBoosterData* data = nullptr) : Data(data) {}
  const PreBoosterData* Data;
};

// Sells one pre-booster for coins. Every way out leads back to the pre-booster screen.
class PreBoosterPurchaseScreen : public BaseScreen {
 public:
  Handle<VanuButton> closeButton;
  Handle<VanuButton> purchaseButton;
  Handle<Text> priceText;
  Handle<Text> countText;
  Handle<Text> nameText;
  Handle<Text> descriptionText;
  Handle<Image> icon;

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

 private:
  void OnPurchaseClicked();
  void OnShopPurchaseComplete();
  bool TryBuyWithCoins();
  void SelectAndReturn();
  void Return();
  // Reads through _data, so it may be called only while that is set.
  InventoryItemType Item() const { return PreBoosterHelper::PreBoosterTypeToInventoryType(_data->Type); }

  const PreBoosterData* _data = nullptr;
  // Rewritten by each purchase event and cleared once the shop's callback has read it.
  bool _lastPurchaseGrantedItem = false;
};

}  // namespace belay::economy
