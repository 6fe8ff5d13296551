/*
 * Builds the pop-ups for first consent, privacy settings and the sale of data. Each builder adds a
 * screen component to the root, lays out a popup and stores the widgets in the component's fields;
 * it attaches no behaviour to the buttons itself. RegisterConsentViews ties each builder to its
 * ScreenType and is the only way to reach them from outside.
 */
#include "app/shell/shell_views.h"
#include "framework/consent/consent_screens.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"

namespace belay::app {
namespace {

using namespace ui_kit;

// Shared by the choices on the last two screens, so that neither answer about data is larger than
// the other.
constexpr Vec2 kChoiceSize(800, 180);

void BuildConsentScreen(Node& root) {
  auto& screen = root.Add<ConsentScreen>();
  // Not closable, and no exit button is handed to the screen, unlike on the two screens below.
  const Popup popup = AddPopup(root, {.title = "Welcome!", .closable = false, .spacing = 22});
  AddHero(popup.content, InHue("board/climber_cheer", Hue::Yellow));
  AddText(popup.content, "Before the first climb, please read and accept our", Paragraph(), {kPopupInnerWidth, 150});

  const TextStyle link = Plain(58, Shade(Hue::Blue));
  screen.termsButton = AddTextButton(popup.content, "Terms", "Terms of Service", link);
  screen.privacyButton = AddTextButton(popup.content, "Privacy", "Privacy Policy", link);

  // The screen gets the whole panel as well as the text and button inside it, so it can treat them
  // as one.
  Node& address = AddWell(popup.content, {kPopupInnerWidth, 250}).Named("Address");
  screen.addressPanel = address;
  AddText(address, "No page opened? Copy its address:", Plain(40), {820, 60}).GetNode().At(kTop, 0, -50);
  TextStyle addressStyle = Plain(42, Shade(Hue::Blue));
  addressStyle.alignment = kLeft;
  // Starts empty: the address is not known to this builder, which only gives the screen the place
  // for it.
  screen.addressText = AddText(address, "", addressStyle, {560, 90});
  // Shows the address character by character, so that nothing in it is taken for markup.
  screen.addressText->richText = false;
  screen.addressText->GetNode().At(kLeft, 320, -40);
  screen.copyButton = AddButton(address, "Copy", {.text = "Copy", .hue = Hue::Blue, .size = {240, 120}});
  screen.copyButton->GetNode().At(kRight, -150, -40);
  screen.acceptButton = AddButton(popup.content, "Accept", {.text = "Accept"});
}

void BuildPrivacySettingsScreen(Node& root) {
  auto& screen = root.Add<PrivacySettingsScreen>();
  const Popup popup = AddPopup(root, {.title = "Privacy", .spacing = 28});
  AddHero(popup.content, "icons/shield", 380);
  screen.privacyButton = AddButton(popup.content, "Privacy", {"Privacy Policy", Hue::Blue, kChoiceSize});
  screen.termsButton = AddButton(popup.content, "Terms", {"Terms of Service", Hue::Blue, kChoiceSize});
  screen.doNotSellButton = AddButton(popup.content, "DoNotSell", {"Do Not Sell My Data", Hue::Orange, kChoiceSize});
  // The popup has a close button because closable is left at its default. Turning it off would
  // leave this field without a button.
  screen.exitButton = popup.close;
}

void BuildDoNotSellScreen(Node& root) {
  auto& screen = root.Add<DoNotSellScreen>();
  const Popup popup = AddPopup(root, {.title = "Your Data", .spacing = 28});
  AddHero(popup.content, "icons/lock", 380);
  AddText(popup.content, "May our ad partners buy data about how you play? Either way, the game stays the same.",
          Paragraph(), {kPopupInnerWidth, 240});
  screen.sellButton = AddButton(popup.content, "Sell", {"Allow", Hue::Blue, kChoiceSize});
  screen.doNotSellButton = AddButton(popup.content, "DoNotSell", {"Do Not Sell", Hue::Green, kChoiceSize});
  // A third way out beside the two answers, kept in its own field so that closing can be told
  // apart from choosing.
  screen.closeButton = popup.close;
}

}  // namespace

void RegisterConsentViews() {
  RegisterScreen(ScreenType::ConsentScreen, BuildConsentScreen);
  RegisterScreen(ScreenType::PrivacySettingsScreen, BuildPrivacySettingsScreen);
  RegisterScreen(ScreenType::DoNotSellScreen, BuildDoNotSellScreen);
}

}  // namespace belay::app
