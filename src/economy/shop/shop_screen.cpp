/*
 * Builds the shop's rows from data once and reuses them at each opening. Prepare stores the
 * parameters, builds the rows if needed, hands them the current source and completion, then
 * decides which are visible and lays them out. A purchase refreshes them again and may close the
 * screen. _shopItems holds the rows that the screen switches on and off, and _subLayouts the
 * sections around them.
 */
#include "economy/shop/shop_screen.h"

#include "economy/purchases/iap_helper.h"
#include "economy/shop/shop_free_chest.h"
#include "economy/shop/shop_item.h"
#include "engine/core/resources.h"
#include "engine/scene/templates.h"
#include "framework/scenes/scene_handler.h"

namespace belay::economy {

// One string for the whole program, made at first use; it keeps the last opening's source until
// the next one.
std::string& ShopScreen::Source() {
  static std::string source;
  return source;
}

void ShopScreen::PrepareOnce() {
  exitButton->AddListener(this, [this] { ExitButtonClicked(); });
  IAPHelper::OnItemBought.Subscribe(this, [this](const IAPTrack& track) {
    RefreshItems();
    if (track.BoughtItem.IsSubscription()) HideScreen();
  });
}

void ShopScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  // Stored before the check below, because leaving calls the onScreenClosed of these parameters.
  _parameters = ParametersAs<ShopScreenParameters>(parameters);
  if (!ShopHelper::IsEnabled()) return ExitButtonClicked();

  Source() = _parameters.source;
  freeChest->SetActivity(SceneHandler::GetCurrentScene() == SceneType::Menu && !IsSource("life_"));
  if (!std::exchange(_prepared, true)) BuildRows();
  // Rows built at an earlier opening still hold that opening's source and completion.
  for (const auto& [type, item] : _shopItems) item->UpdateParameters(Source(), PurchaseCompletion());
  RefreshItems();
  InstantScrollToTop();
}

Action ShopScreen::PurchaseCompletion() {
  if (!_parameters.hideScreenAfterPurchase) return _parameters.onPurchaseComplete;
  // Hidden first, as the completion may open the shop again when the coins are still short.
  return [self = Handle<ShopScreen>(this), completion = _parameters.onPurchaseComplete] {
    // The screen may be gone by the time the success screen closes; the completion runs either
    // way.
    if (self) self->HideScreen();
    Invoke(completion);
  };
}

void ShopScreen::BuildRows() {
  const ShopData data = Resources::Load<ShopData>("Shop/ShopData").value_or(ShopData{});
  for (const ShopSubLayoutData& subLayout : data.subLayouts) {
    const Handle<Node> root = Templates::Instantiate("Shop/SubLayouts/" + EnumName(subLayout.layoutType), *itemsRoot);
    _subLayouts.push_back(root);
    for (ShopItemType type : subLayout.products) InstantiateProduct(type, *root);
  }
}

void ShopScreen::InstantiateProduct(ShopItemType type, Node& root) {
  Handle<Node> row;
  try {
    row = Templates::Instantiate("Shop/Contents/" + EnumName(type), root);
    ShopItem* item = row->Get<ShopItem>();
    const std::optional<IAPItemType> product = ShopHelper::TryGetIAPType(type);
    // Any other row runs by itself.
    if (!item || (!product && !ShopHelper::IsInfoItem(type) && type != ShopItemType::FreeSkipAdTicket)) return;
    if (product) item->Prepare(*product, Source(), PurchaseCompletion());
    // Listed last, so a row whose preparation throws is destroyed without leaving a dead entry
    // here, and the loop goes on to the next product.
    _shopItems.emplace_back(type, item);
  } catch (const std::exception& exception) {
    Log::Error("Error while instantiating product {}: {}", type, exception.what());
    if (row) row->Destroy();
  }
}

void ShopScreen::RefreshItems() {
  for (const auto& [type, item] : _shopItems) {
    const bool visible = ShopHelper::CanShowItem(type) && !std::ranges::count(_parameters.shouldHideItems, type);
    item->GetNode().SetActive(visible);
    // Must follow the switch above, as a special offer that is not on sale turns its row off
    // again.
    if (visible) item->UpdateActivity();
  }
  ForceUpdateLayout();
}

void ShopScreen::ForceUpdateLayout() {
  // An empty section would leave a gap.
  for (const Handle<Node>& section : _subLayouts) {
    // This also holds for a section with no children, so one whose rows all failed to build takes
    // no room.
    section->ignoresLayout = std::ranges::none_of(section->Children(), &Node::IsActive);
  }
  UpdateLayout(*itemsRoot);
}

void ShopScreen::ScrollToFreeSkipAd() {
  constexpr float kDistanceFromTop = 1230;
  const Node* row = itemsRoot->Find(EnumName(ShopItemType::FreeSkipAdTicket));
  if (!row) return;
  // A row 1900 below the root's position gives 1900 - 1230 = 670.
  itemsScroll->ScrollTo(itemsRoot->GlobalPosition().y - row->GlobalPosition().y - kDistanceFromTop, 1).SetDelay(0.3f);
}

void ShopScreen::ExitButtonClicked() {
  HideScreen();
  Invoke(_parameters.onScreenClosed);
}

}  // namespace belay::economy
