/*
 * Builds the node tree of the life screen and hands its parts to LifeScreen, which uses those
 * handles unconditionally, so each must be set here. Texts left empty are filled by UpdateTexts.
 * The life bar and the unlimited picture sit in the same column, and UpdateTexts shows one of them
 * at a time.
 */
#include "economy/endgame/fail_warning_helper.h"
#include "economy/endgame/offer_widgets.h"
#include "economy/lives/life_screen.h"
#include "economy/lives/life_widgets.h"
#include "economy/shop/shop_item.h"
#include "economy/shop/shop_widgets.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"
#include "views/ad_button.h"

namespace belay::economy {

using views::AddAdButton;

using namespace ui_kit;

namespace {

constexpr Vec2 kButtonSize(840, 200);

void AddUnlimitedOffer(LifeScreen& screen, Node& content) {
  Node& card = AddTile(content, Hue::Pink, {kPopupInnerWidth, 250}).Named("UnlimitedLives");
  AddImage(card, "items/unlimited_life_timed", {190, 190}).GetNode().At(kLeft, 125, 8);
  AddText(card, "Unlimited", Plain(46), {290, 60}).GetNode().At(-75, 48);
  screen.unlimitedLifeDescriptionText = AddText(card, "", Outlined(58), {290, 80});
  screen.unlimitedLifeDescriptionText->GetNode().At(-75, -20);
  screen.unlimitedLifeShopItem = card.Add<ShopItem>();
  screen.unlimitedLifeShopItem->button = AddShopItemButton(card, {320, 150});
  screen.unlimitedLifeShopItem->button->GetNode().Docked(kRight, -36, 6);
  screen.unlimitedLifeContainer = card;
}

void BuildLifeScreen(Node& root) {
  auto& screen = root.Add<LifeScreen>();
  const Popup popup = AddPopup(root, {.title = "Lives", .spacing = 30});
  screen.headerText = popup.title;
  screen.closeButton = popup.close;
  AddCoinBalance(root);

  screen.lifeBarFrame = AddWell(popup.content, {kPopupInnerWidth, 260});
  AddLifeBar(*screen.lifeBarFrame).Scaled(0.95f);
  screen.unlimitedLifeFrame = AddHero(popup.content, "items/unlimited_life_timed", 420).GetNode().Parent();
  screen.bottomText = AddText(popup.content, "", Plain(56), {kPopupInnerWidth, 80});
  screen.timerText = AddCounter(popup.content, "icons/clock", "", {440, 110});
  screen.timerContainer = PlateOf(*screen.timerText);

  const CoinButton refill = AddCoinButton(popup.content, "Refill", kButtonSize);
  // AddCoinButton puts this label at 840 * -0.21 = -176 with a width of 386. It moves left to -240
  // and shrinks to 150 to make room for the heart at -110, between it and the price at 840 * 0.24
  // = 202.
  Node& amount = refill.offer.GetNode();
  AddImage(FaceOf(refill.button), "items/life", {116, 116}).GetNode().At(-110, amount.position.y);
  amount.At(-240, amount.position.y).sizeDelta.x = 150;
  screen.buyLifeWithCoinButton = refill.button;
  screen.buyLifeButtonHeartText = refill.offer;
  screen.buyLifeButtonCoinText = refill.price;
  // The label promises what BuyWithAd adds: one life.
  screen.buyLifeWithRewardedButton = AddAdButton(popup.content, "WatchAd", "+1 life", kButtonSize);
  AddUnlimitedOffer(screen, popup.content);
}

}  // namespace

void RegisterLifeViews() {
  RegisterScreen(ScreenType::LifeScreen, BuildLifeScreen);
  // The type has to match the one under which the life system registers its checks, since
  // FailWarningExists looks the template up by it.
  RegisterWarningViews("LoseLife", {"icons/heart_broken", "You will lose one life!", [] { return "-1"; }});
}

}  // namespace belay::economy
