/*
 * Builds the pop-up and the shop row of each special offer step. Both take their words and colours
 * from one table, indexed by step. RegisterSpecialOfferViews ties the builders to the screen types
 * and template names that SpecialOfferHelper and ShopHelper give for a step.
 */
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_views.h"
#include "economy/shop/shop_widgets.h"
#include "economy/shop/special_offer_helper.h"
#include "economy/shop/special_offer_screen.h"
#include "engine/scene/templates.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"

namespace belay::economy {

namespace {

using namespace ui_kit;

struct OfferLook {
  std::string_view title;
  std::string_view hero;
  std::string_view pitch;
  Hue hue;
};

// The order is that of the steps, so an entry must stay in line with ShopHelper::specialOfferMap.
// The array's size catches too many entries, but not a swap.
constexpr OfferLook kOffers[SpecialOfferHelper::STEP_COUNT] = {
    {"No Ads", "items/no_ads", "No banners and no ad breaks,\nfor good!", Hue::Blue},
    {"Trailhead Offer", "items/currency_chest_2", "All you need to get going!", Hue::Green},
    {"Base Camp Offer", "items/currency_chest_3", "Stock up before the climb!", Hue::Orange},
    {"Ridge Offer", "items/currency_chest_4", "Keep your footing\non the hard ones!", Hue::Pink},
    {"Glacier Offer", "items/currency_chest_5", "A cool supply\nfor a long way up!", Hue::Blue},
    {"High Camp Offer", "items/currency_chest_6", "The top is in sight!", Hue::Orange},
    {"Summit Offer", "items/currency_chest_8", "Our biggest haul,\nfor the best climbers!", Hue::Purple},
};

void BuildOfferScreen(Node& root, int step) {
  const OfferLook& look = kOffers[step];
  const Popup popup = AddPopup(root, {.title = std::string(look.title), .hue = look.hue});
  AddHero(popup.content, look.hero);
  AddText(popup.content, std::string(look.pitch), Paragraph(), {kPopupInnerWidth, 140});
  const ProductContents contents =
      AddProductContents(AddWell(popup.content, {kPopupInnerWidth, 290}), "items/currency_pack_3", 240);
  ShopItemButton& buy = AddShopItemButton(popup.content, {640, 210});
  Animate(buy.GetNode(), Pulse(buy.GetNode(), 1.04f));

  // The scene is looked at when the screen is built, not when it is registered. Inside a level the
  // no-ads offer gets the variant that stays above the level; elsewhere it is a pop-up like the
  // others.
  if (step == 0 && SceneHandler::GetCurrentScene() == SceneType::Game) {
    auto& screen = root.Add<InGameSpecialOfferScreen>();
    // This variant has a ShopItem between itself and the button, so the contents and the button go
    // to the item and not to the screen.
    screen.item = popup.content.Add<ShopItem>();
    screen.item->contents = contents;
    screen.item->button = buy;
    screen.closeButton = popup.close;
    return;
  }
  // The constructor takes the product, which the screen then keeps for good.
  auto& screen = root.Add<SpecialOfferScreen>(SpecialOfferHelper::StepToProduct(step));
  screen.contents = contents;
  screen.buyButton = buy;
  screen.closeButton = popup.close;
}

void BuildOfferRow(Node& root, int step) {
  const OfferLook& look = kOffers[step];
  // The hero of step 0 is the no-ads picture, which cannot stand for coins, so that row names a
  // coin picture of its own.
  const std::string_view coins = step == 0 ? "items/currency_pack_2" : look.hero;
  DressAsBundle(root.Add<SpecialOfferShopItem>(step), {look.title, coins, Hue::Red, "Special"});
}

}  // namespace

void RegisterSpecialOfferViews() {
  for (int step = 0; step < SpecialOfferHelper::STEP_COUNT; ++step) {
    // The step is captured by value because the builder runs long after this loop has ended.
    RegisterScreen(SpecialOfferHelper::StepToScreenType(step), [step](Node& root) { BuildOfferScreen(root, step); });
    // The row's name comes from the enum, so renaming a ShopItemType also renames its template.
    Templates::Register("Shop/Contents/" + EnumName(ShopHelper::specialOfferMap[step]),
                        [step](Node& root) { BuildOfferRow(root, step); });
  }
}

}  // namespace belay::economy
