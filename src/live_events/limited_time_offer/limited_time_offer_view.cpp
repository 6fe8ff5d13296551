/*
 * Builds the offer screen and its menu button, and gives the screen component the handles that it
 * drives. RegisterLimitedTimeOfferViews ties the builder to the screen type. The face-down cards,
 * the table and the three spots hang from one stage, because the screen moves cards between them.
 * The prompt, the Continue button and the combined offer share one place at the foot, and the
 * screen shows them in turn.
 */
#include "economy/shop/shop_item_button.h"
#include "framework/screens/screen_manager.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "live_events/limited_time_offer/limited_time_offer_menu.h"
#include "live_events/limited_time_offer/limited_time_offer_screen.h"
#include "ui_kit/kit.h"
#include "views/banner_safe_area.h"
#include "views/timer.h"

namespace belay::live_events {
namespace {

using namespace ui_kit;
using views::Timer;

// One row for each deal sound; the card count should divide evenly, or the division drops the
// rest.
constexpr int kColumns = kOfferCardCount / LimitedTimeOfferScreen::kDealRounds;
constexpr Vec2 kCardPitch{366, 506};
constexpr float kFootY = -890;

// The text is a function, so the remaining time is worked out when asked for and not fixed when
// the view is built.
Timer::Source OfferCountdown() {
  return {.text = [] { return std::optional(LimitedTimeOfferHelper::GetRemainingTimeString()); }};
}

void AddLanternNight(Node& backdrop) {
  AddFill(backdrop, kInk.WithAlpha(0.55f));
  AddImage(backdrop, "environments/stars").GetNode().Docked(kTop, 0, -200);
  AddImage(backdrop, "card_offer/ridge").GetNode().Docked(kBottom);
}

void AddLanterns(Node& body) {
  const struct {
    float x, drop;
    Hue hue;
  } lanterns[] = {{-850, 70, Hue::Yellow}, {-680, 0, Hue::Pink}, {-470, 0, Hue::Orange}, {-310, 90, Hue::Red}};
  // Each entry makes a mirrored pair: -850 gives lanterns at 850 and -850, which sway in opposite
  // senses. The drop also feeds the sway, so lanterns at different heights do not move in step.
  for (const auto& [x, drop, hue] : lanterns) {
    for (float side : {-1.0f, 1.0f}) {
      Node& lantern = AddImage(body, InHue("card_offer/lantern", hue)).GetNode().Docked(kTop, x * side, drop + 20);
      Animate(lantern, Sway(lantern, 4 * side, 2.6f + drop / 100));
    }
  }
}

// The rows are dealt from below, each to its sound.
void AddFaceDownCards(LimitedTimeOfferScreen& screen, Node& stage) {
  for (int place = 0; place < kOfferCardCount; ++place) {
    const int row = place / kColumns;
    LimitedTimeOfferCard& card = *screen.dummyCards.emplace_back(AddFaceDownCard(stage, fmt::format("Card{}", place)));
    // Place 0 lands at (-366, 506), top left, and each later row is 506 lower. The -1 centres
    // three columns.
    const Vec2 home = card.GetNode().At(Vec2(place % kColumns - 1, 1 - row) * kCardPitch).position;
    Node& back = *card.visuals;
    // The same formula as for the screen's deal sounds; change both together.
    const float delay = screen.dealAudioStartDelay + screen.dealAudioInterval * static_cast<float>(row);
    Animate(back, Clip("Deal")
                      .With(SlideIn(back, Vec2(0, kFootY) - home, 0.3f), delay)
                      .With(FadeIn(back, 0.1f), delay)
                      .Then("Sway"))
        .Add(Sway(back, 1.2f, 2 + 0.13f * static_cast<float>(place)));
  }
}

void AddPurchaseAllButton(LimitedTimeOfferScreen& screen, Node& stage) {
  Node& holder = stage.AddChild("Offer").At(0, kFootY);
  screen.purchaseAllButton = economy::AddShopItemButton(holder, {860, 200}, "BuyAll");
  Node& button = screen.purchaseAllButton->GetNode();
  // The screen plays the first clip by this name each time the button is offered, and the pulse
  // follows it.
  screen.purchaseButtonAnimator =
      holder.Add<Animator>().Add(PopIn(holder).Named(screen.kButtonState).Then("Pulse")).Add(Pulse(holder, 1.03f));
  screen.discountBadgeText = AddTag(holder, "", Hue::Red, {220, 100});
  // The screen switches the whole plate, not just its text. A button of 860 by 200 puts it at
  // (400, 96), near the top right corner.
  screen.discountBadge = PlateOf(*screen.discountBadgeText).At(button.Size() / 2.0f - Vec2(30, 4)).Rotated(-10);
}

void BuildLimitedTimeOfferScreen(Node& root) {
  auto& screen = root.Add<LimitedTimeOfferScreen>();
  const Page page = AddPage(root, "Lucky Lanterns", Hue::Purple);
  screen.closeButton = page.close;
  AddLanternNight(page.backdrop);
  AddLanterns(page.body);
  views::AddTimer(page.body, OfferCountdown()).GetNode().At(kTop, 0, -100);

  Node& stage = views::AddBannerSafeArea(page.body).AddChild("Stage").At(0, -10);
  AddFaceDownCards(screen, stage);
  // Reward cards are children of the table but take the spots' positions as their own, so the
  // table must stay at the stage's origin.
  screen.table = stage.AddChild("Table");
  screen.cardLegendaryTarget = stage.AddChild("LegendarySpot").At(0, 540);
  screen.cardEpicTarget = stage.AddChild("EpicSpot").At(-280, -270);
  screen.cardRareTarget = stage.AddChild("RareSpot").At(280, -270);

  screen.chooseText = AddText(stage, "Pick your lucky cards!", Outlined(84), {kContentWidth, 130}).GetNode();
  Animate(screen.chooseText->At(0, kFootY), Pulse(*screen.chooseText, 1.04f));
  screen.continueButton = AddButton(stage, "Continue", {.text = "Continue"});
  // The same place as the prompt, which is hidden when picking ends, before this button appears.
  Node& onward = screen.continueButton->GetNode().At(0, kFootY);
  Animate(onward, PopIn(onward));
  AddPurchaseAllButton(screen, stage);
}

}  // namespace

void AddLimitedTimeOfferButton(Node& parent) {
  const MenuButton entry = AddMenuButton(parent, "LimitedTimeOffer", "card_offer/icon", Hue::Purple);
  Animate(entry.icon.GetNode(), Beckon(entry.icon.GetNode(), 4));
  PlateOf(entry.caption).Add<Timer>(entry.caption, OfferCountdown());
  // This component hides the whole entry when no offer is active.
  entry.button.GetNode().Add<LimitedTimeOfferButton>(entry.button);
}

void RegisterLimitedTimeOfferViews() {
  RegisterScreen(ScreenType::LimitedTimeOfferScreen, BuildLimitedTimeOfferScreen);
}

}  // namespace belay::live_events
