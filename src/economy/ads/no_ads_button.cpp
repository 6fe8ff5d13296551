/*
 * Adds the menu entry that leads to the ad-free offers and keeps it in step with the player's
 * state. AddNoAdsButton builds the entry and attaches a component to its button. On start, the
 * component either hides the entry or subscribes to the click, the ad-free event and the opening
 * and closing of screens.
 */
#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/ads/ad_widgets.h"
#include "economy/shop/special_offer_screen.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "ui_kit/kit.h"

namespace belay::economy {
namespace {

// The first two are the screens that the button itself can open, so a second press cannot ask for
// them again while they are up.
constexpr ScreenType kButtonBlockerScreens[] = {ScreenType::SpecialOffer1, ScreenType::SubscriptionScreen,
                                                ScreenType::WinStreakEventScreen,
                                                ScreenType::WinStreakEventScreenNight};

class NoAdsButton : public Component {
 public:
  explicit NoAdsButton(VanuButton& button) : _button(button) {}

 private:
  void OnStart() override {
    // Returns before the subscriptions, so a hidden entry reacts to nothing afterwards.
    if (AdManagerAdapter::IsNoAd() || !ConfigSystem::GetBool(ConfigKey::NoAdsStructureEnabled)) return Hide();
    _button->AddListener(this, ShowNoAdsSpecialOffer);
    AdManagerAdapter::OnNoAdSuccess.Subscribe(this, [this] { Hide(); });
    ScreenManager::OnScreenOpened.Subscribe(this, [this](ScreenType type) { OnScreenChanged(type, true); });
    ScreenManager::OnScreenClosed.Subscribe(this, [this](ScreenType type) { OnScreenChanged(type, false); });
    // Gives the button back even if a blocking screen was still open when the scene went.
    SceneHandler::OnSceneUnload.Subscribe(this, [this](SceneType) { _button->SetInteractable(true); });
  }

  void OnScreenChanged(ScreenType type, bool isOpen) {
    // Screens outside the list leave the button as it is.
    if (std::ranges::count(kButtonBlockerScreens, type) > 0) _button->SetInteractable(!isOpen);
  }

  static void ShowNoAdsSpecialOffer() {
    // The subscription takes precedence; the special offer stands in while subscriptions are
    // switched off.
    if (ConfigSystem::GetBool(ConfigKey::SubscriptionEnabled))
      return ScreenManager::ShowScreen(ScreenType::SubscriptionScreen);
    ScreenManager::ShowScreen(ScreenType::SpecialOffer1, SpecialOfferScreenParameters({}, "no_ad_button"));
  }

  // The component sits on the button's node, so the parent is switched off to take away more than
  // the button.
  void Hide() { GetNode().Parent()->SetActive(false); }

  Handle<VanuButton> _button;
};

}  // namespace

VanuButton& AddNoAdsButton(Node& parent) {
  const ui_kit::MenuButton entry = ui_kit::AddMenuButton(parent, "NoAds", "items/no_ads", ui_kit::Hue::Pink);
  entry.caption.SetText("No Ads");
  entry.button.GetNode().Add<NoAdsButton>(entry.button);
  return entry.button;
}

}  // namespace belay::economy
