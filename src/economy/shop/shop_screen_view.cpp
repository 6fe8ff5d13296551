/*
 * Builds the shop's screen as a tree of nodes and registers it, along with the layouts that hold
 * its products, so that both can be made later by name. BuildShopScreen fills in the handles that
 * ShopScreen declares. Its list starts with just the free chest.
 */
#include "economy/shop/shop_free_chest.h"
#include "economy/shop/shop_screen.h"
#include "economy/shop/shop_views.h"
#include "engine/scene/templates.h"
#include "framework/inventory/inventory_tracker.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"

namespace belay::economy {
namespace {

using namespace ui_kit;

constexpr float kGap = 30;

// Returns the counter's picture.
Node& AddBalance(Node& header, InventoryItemType type, std::string_view icon, float y) {
  Text& amount = AddCounter(header, icon, "", {270, 72});
  // The tracker sits on the label's own node, and the plate around both is what gets docked.
  amount.GetNode().Add<InventoryTracker>(type);
  return *PlateOf(amount).Docked(kLeft, 56, y).Find("Icon");
}

void BuildShopScreen(Node& root) {
  auto& screen = root.Add<ShopScreen>();
  const Page page = AddPage(root, "Shop");
  page.title.GetNode().Sized(420, 160);
  screen.exitButton = page.close;
  AddBalance(page.header, InventoryItemType::Currency1, "items/currency_1", 58);
  screen.ticketTargetRect = AddBalance(page.header, InventoryItemType::SkipAdTicket, "items/skip_ad_ticket", -32);

  screen.itemsScroll = AddScrollView(page.body);
  screen.itemsScroll->GetNode().Stretched();
  screen.itemsRoot = screen.itemsScroll->Content();
  auto& list = screen.itemsRoot->Add<StackLayout>(StackLayout::Axis::Column, 56.0f);
  // Clear of the awning and of the ad banner.
  list.padding = {.top = 170, .bottom = 300};
  list.fitHeight = true;
  screen.freeChest = screen.itemsRoot->Build("FreeChest", BuildFreeChestBlock).Get<ShopFreeChest>();

  // A child of the page's body and not of the list, so it stays in place while the rows scroll.
  Node& awning = AddRow(page.body).Docked(kTop, 0, 10);
  // The extra hundredth makes neighbours overlap a little, which hides the seams.
  for (int i = 0; i < 7; ++i) AddImage(awning, "shop/awning").GetNode().Scaled(1.01f);

  // Starts switched off; SetClickable(false) turns it on to keep touches from what it covers.
  screen.clickBlocker = root.AddChild("ClickBlocker").Stretched().Inactive();
  screen.clickBlocker->catchesPointer = true;
}

// The name must match the enum's, as in "Shop/SubLayouts/Grid". Fitting both ways lets a block
// grow with its products.
void RegisterSubLayout(ShopSubLayoutType type, std::function<LayoutGroup&(Node&)> addGroup) {
  Templates::Register("Shop/SubLayouts/" + EnumName(type), [addGroup](Node& root) {
    LayoutGroup& group = addGroup(root);
    group.fitWidth = group.fitHeight = true;
  });
}

}  // namespace

void RegisterShopViews() {
  using enum ShopSubLayoutType;
  using enum StackLayout::Axis;
  RegisterScreen(ScreenType::ShopScreen, BuildShopScreen);
  RegisterSubLayout(
      Vertical, [](Node & node) -> auto& { return node.Add<StackLayout>(Column, kGap); });
  RegisterSubLayout(
      Horizontal, [](Node & node) -> auto& { return node.Add<StackLayout>(Row, kGap); });
  // Three cells of 340 and two gaps of 30 take 1080 across.
  RegisterSubLayout(
      Grid, [](Node & node) -> auto& { return node.Add<GridLayout>(3, Vec2(340, 480), Vec2(kGap)); });
  RegisterShopRows();
  RegisterSpecialOfferViews();
  RegisterSubscriptionViews();
  RegisterPurchaseResultViews();
  RegisterFreeChestViews();
}

}  // namespace belay::economy
