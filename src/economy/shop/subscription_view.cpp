/*
 * Builds the two subscription plans as panels side by side on a strip, behind a window that shows
 * one at a time. The same code serves the subscription screen and the shop's row, which differ in
 * their PanelShape. The arrows' handles and the names of two sliding clips go to
 * SubscriptionPlans, which works them from there.
 */
#include "economy/purchases/iap_helper.h"
#include "economy/purchases/subscription_helper.h"
#include "economy/purchases/subscription_screen.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_views.h"
#include "economy/shop/shop_widgets.h"
#include "engine/scene/templates.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"

namespace belay::economy {

namespace {

using namespace ui_kit;

// A plan's panel, upright on the screen and wide in the shop.
struct PanelShape {
  // The positions below are offsets within a panel of this size.
  Vec2 size;
  float heroSize;
  Vec2 hero, words, button;
  // Added to the names of the sliding states, as in "SubscriptionSlideAnimationRightShop".
  const char* stateSuffix;
};

constexpr PanelShape kUpright{{kPopupInnerWidth, 1300}, 460, {0, 380}, {0, -110}, {0, -500}, ""};
constexpr PanelShape kWide{{kContentWidth, 700}, 330, {-335, 100}, {170, 95}, {0, -230}, "Shop"};
constexpr float kPanelGap = 80;

struct Panel {
  ShopItemButton& buy;
  VanuButton& arrow;
};

Panel AddPlan(Node& strip, IAPItemType plan, const PanelShape& shape) {
  // Whatever is not the monthly plan is built as the lifetime one.
  const bool monthly = plan == IAPItemType::limited_sub;
  Node& panel = AddTile(strip, monthly ? Hue::Purple : Hue::Yellow, shape.size);
  // Monthly lies at the strip's origin and lifetime one panel and a gap to the right: at 1080 for
  // a width of 1000.
  panel.At(monthly ? 0 : shape.size.x + kPanelGap, 0);
  AddHero(panel, monthly ? "shop/pass_monthly" : "shop/pass_lifetime", shape.heroSize)
      .GetNode()
      .Parent()
      ->At(shape.hero);

  Node& words = AddColumn(panel, 4).At(shape.words);
  AddText(words, monthly ? "Monthly Pass" : "Lifetime Pass", Outlined(80), {640, 110});
  AddText(words, Inline("items/no_ads") + " No banners or ad breaks", Plain(48), {640, 70});
  AddText(words, monthly ? "Now and every week:" : "For good, and right away:", Plain(48), {640, 70});
  const ProductContents contents = AddProductContents(words, "items/currency_pack_3", 210);
  const IAPDataItem* product = IAPHelper::FindItem(plan);
  // The monthly plan, or a product that was not found, takes its rewards from the helper; a
  // lifetime product lists its own.
  contents.Show(monthly || !product ? SubscriptionHelper::GetSubscriptionRewards(plan) : product->Rewards);
  // The words above already promise no ads, so the picture would say it twice.
  contents.noAds->SetActive(false);

  // Mirrors the two panels: the monthly button moves 72 left with its arrow 346 to the right, and
  // the lifetime pair the other way round. Each arrow thus points to the other plan.
  const float side = monthly ? 1 : -1;
  ShopItemButton& buy = AddShopItemButton(panel, {660, 170}, monthly ? "BuyMonthly" : "BuyLifetime");
  buy.GetNode().At(shape.button - Vec2(side * 72, 0));
  VanuButton& arrow =
      AddRoundButton(panel, monthly ? "NextPlan" : "PreviousPlan", monthly ? "icons/arrow" : "icons/back", Hue::Blue);
  arrow.GetNode().At(shape.button + Vec2(side * 346, 0));
  return {buy, arrow};
}

SubscriptionPlans& AddPlans(Node& window, const PanelShape& shape) {
  // As large as one panel, so clipping hides the plan that has been slid aside.
  window.Sized(shape.size).clipsChildren = window.catchesPointer = true;
  Node& strip = window.AddChild("Strip");
  const Panel monthly = AddPlan(strip, IAPItemType::limited_sub, shape);
  const Panel lifetime = AddPlan(strip, IAPItemType::lifetime_sub, shape);

  auto& animator = window.Add<Animator>();
  auto& plans = window.Add<SubscriptionPlans>();
  plans.subscriptionButton = monthly.buy;
  plans.rightButton = monthly.arrow;
  plans.lifeTimeButton = lifetime.buy;
  plans.leftButton = lifetime.arrow;
  plans.slideRightState = std::string("SubscriptionSlideAnimationRight") + shape.stateSuffix;
  plans.slideLeftState = std::string("SubscriptionSlideAnimationLeft") + shape.stateSuffix;
  // Must equal the lifetime panel's offset with the sign turned. For a width of 1000 the strip
  // moves to -1080, which brings the panel at 1080 to 0.
  const float away = -shape.size.x - kPanelGap;
  // Each clip starts where the other ends, so they are meant to be played in turn, beginning with
  // the slide to the right.
  plans.animation = animator.Add(Clip(plans.slideRightState).MoveX(strip, {{0, 0}, {0.35f, away, Ease::OutCubic}}))
                        .Add(Clip(plans.slideLeftState).MoveX(strip, {{0, away}, {0.35f, 0, Ease::OutCubic}}));
  return plans;
}

void BuildSubscriptionScreen(Node& root) {
  auto& screen = root.Add<SubscriptionScreen>();
  const Popup popup = AddPopup(root, {.title = "Climbers' Club", .hue = Hue::Purple});
  screen.plans = AddPlans(popup.content.AddChild("Plans"), kUpright);
  screen.closeButton = popup.close;
}

// Here the row's root is itself the window, while the screen gives the plans a child of its
// pop-up.
void BuildSubscriptionRow(Node& root) { root.Add<SubscriptionShopItem>().plans = AddPlans(root, kWide); }

}  // namespace

void RegisterSubscriptionViews() {
  RegisterScreen(ScreenType::SubscriptionScreen, BuildSubscriptionScreen);
  // One row carries both plans, so there is a single template, under the monthly plan's name.
  Templates::Register("Shop/Contents/LimitedSub", BuildSubscriptionRow);
}

}  // namespace belay::economy
