#pragma once

#include "economy/shop/shop_screen_parameters.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/vanu_button.h"

namespace belay::economy {

class ShopFreeChest;
class ShopItem;

// A sub-layout's template is "Shop/SubLayouts/" and its name here.
BELAY_ENUM(ShopSubLayoutType, Vertical, Horizontal, Grid);

struct ShopSubLayoutData {
  ShopSubLayoutType layoutType{};
  std::vector<ShopItemType> products;
  BELAY_RECORD(layoutType, products);
};

struct ShopData {
  std::vector<ShopSubLayoutData> subLayouts;
  BELAY_RECORD(subLayouts);
};

// Builds its rows at the first opening in a scene; later ones only rebind them and choose which to show.
class ShopScreen : public BaseScreen {
 public:
  Handle<ShopFreeChest> freeChest;
  Handle<ScrollView> itemsScroll;
  Handle<Node> itemsRoot;
  Handle<Node> clickBlocker;
  Handle<VanuButton> exitButton;
  // Where the free ticket flies.
  Handle<Node> ticketTargetRect;

  // Of the latest opening.
  static std::string& Source();
  static bool IsSource(std::string_view part) { return Source().find(part) != std::string::npos; }

  void PrepareOnce() override;
  void Prepare(const BaseScreenParameters& parameters) override;

  void RefreshItems();
  // A row calls this after switching itself on or off.
  void ForceUpdateLayout();
  void InstantScrollToTop() { itemsScroll->SetOffset(0); }
  void ScrollToFreeSkipAd();
  void SetClickable(bool clickable) { clickBlocker->SetActive(!clickable); }
  void ExitButtonClicked();

 private:
  void BuildRows();
  void InstantiateProduct(ShopItemType type, Node& root);
  Action PurchaseCompletion();

  bool _prepared = false;
  ShopScreenParameters _parameters;
  std::vector<Handle<Node>> _subLayouts;
  std::vector<std::pair<ShopItemType, Handle<ShopItem>>> _shopItems;
};

}  // namespace belay::economy
