/*
 * Builds the success and failure popups from one shared layout, and the overlay shown while the
 * store is answering. The popups differ in title, picture and what Continue calls.
 */
#include "economy/purchases/base_iap_platform.h"
#include "economy/shop/purchase_result_screens.h"
#include "economy/shop/shop_views.h"
#include "engine/scene/templates.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"

namespace belay::economy {
namespace {

using namespace ui_kit;

// Returns the message text, left empty here because the screen's Prepare writes it on each
// showing. Both callers turn off the popup's close button, so players leave through Continue and
// the screen's follow-up action is not missed.
Text& AddResult(Node& root, const PopupLook& look, std::string_view hero, Action onContinue) {
  const Popup popup = AddPopup(root, look);
  AddHero(popup.content, hero, 420);
  Text& message = AddText(popup.content, "", Paragraph(60), {kPopupInnerWidth, 150});
  AddButton(popup.content, "Continue", {.text = "Continue"}).AddListener(root, std::move(onContinue));
  return message;
}

void BuildSuccessScreen(Node& root) {
  auto& screen = root.Add<PurchaseSuccessScreen>();
  screen.textPurchase = AddResult(root, {.title = "Thank You!", .titleHue = Hue::Green, .closable = false},
                                  "shop/bag_full", [&screen] { screen.Continue(); });
  Particles& confetti = AddConfetti(root);
  Animate(root, Clip("Celebrate").At(0.15f, [&confetti] { confetti.Play(); }));
}

void BuildFailedScreen(Node& root) {
  auto& screen = root.Add<PurchaseFailedScreen>();
  screen.textPurchase =
      AddResult(root, {.title = "No Purchase", .closable = false}, "shop/bag_empty", [&screen] { screen.Confirm(); });
}

void BuildPurchaseOverlay(Node& root) {
  root.MakeCanvas(SortingLayer::Overlay);
  // Catches touches over the whole screen, so nothing beneath can be pressed while a purchase is
  // pending.
  AddFill(root, kInk.WithAlpha(0.93f)).GetNode().catchesPointer = true;
  Node& coin = AddImage(root, "items/currency_1", Vec2(220)).GetNode().At(0, 80);
  // Narrowing to a tenth of the width and back makes the flat picture look like a turning coin.
  // Each turn takes 0.8 seconds and ends at full width, so the loop has no visible jump.
  Animate(coin, Clip("Flip").ScaleX(coin, {{0, 1}, {0.4f, 0.1f, Ease::InSine}, {0.8f, 1, Ease::OutSine}}).Looping());
  AddText(root, "Waiting for the store...", Outlined(68), {kContentWidth, 110}).GetNode().At(0, -120);
  Animate(root, FadeIn(root));
}

}  // namespace

void RegisterPurchaseResultViews() {
  RegisterScreen(ScreenType::PurchaseSuccess, BuildSuccessScreen);
  RegisterScreen(ScreenType::PurchaseFail, BuildFailedScreen);
  // A template and not a screen: it is found by the platform's template key, without a screen
  // type.
  Templates::Register(BaseIAPPlatform::kOverlayTemplate, BuildPurchaseOverlay);
}

}  // namespace belay::economy
