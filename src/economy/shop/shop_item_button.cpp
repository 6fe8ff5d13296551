/*
 * Writes a product's price into the texts under a button, at once and again when the store's
 * prices arrive. The callback keeps its own copy of the product, prefix and postfix, so the label
 * can be rebuilt at any time.
 */
#include "economy/shop/shop_item_button.h"

#include "economy/purchases/base_iap_platform.h"
#include "economy/purchases/iap_helper.h"
#include "engine/text/text.h"
#include "views/price_button.h"

namespace belay::economy {

void ShopItemButton::Prepare(IAPItemType type, const std::string& prefix, const std::string& postfix) {
  const auto writePrice = [this, type, prefix, postfix] {
    try {
      // The label is complete before a text is touched, so a price that throws leaves the old
      // texts standing.
      const std::string label = prefix + IAPHelper::GetPriceString(type) + postfix;
      for (Text* text : GetNode().GetAllInChildren<Text>()) text->SetText(label);
    } catch (const std::runtime_error& error) {
      Log::Error("EXCEPTION -- {}: {}", GetNode().Parent()->name, error.what());
    }
  };
  // Drops the callback of an earlier product, which would write its price over this one.
  BaseIAPPlatform::OnPricesKnown.Unsubscribe(this);
  BaseIAPPlatform::OnPricesKnown.Subscribe(this, writePrice);
  writePrice();
}

VanuButton& ShopItemButton::GetButton() const { return *Handle<VanuButton>(GetNode().Get<VanuButton>()); }

ShopItemButton& AddShopItemButton(Node& parent, Vec2 size, std::string name) {
  return views::AddPriceButton(parent, size, std::move(name)).GetNode().Add<ShopItemButton>();
}

}  // namespace belay::economy
