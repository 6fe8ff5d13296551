/*
 * Gives two ways into the offer: a menu button, and a step in the menu's flow after a win. The
 * flow step hands its onComplete to the screen, so the flow waits until the offer closes.
 */
#include "live_events/limited_time_offer/limited_time_offer_menu.h"

#include "engine/core/routine.h"
#include "framework/screens/screen_manager.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "live_events/limited_time_offer/limited_time_offer_screen.h"

namespace belay::live_events {

void LimitedTimeOfferButton::OnCreate() {
  if (!LimitedTimeOfferHelper::IsActive()) return GetNode().SetActive(false);
  button->AddListener(this, [] {
    // The window may have ended since the button was made.
    if (!LimitedTimeOfferHelper::IsActive()) return;
    ScreenManager::ShowScreen(ScreenType::LimitedTimeOfferScreen, BaseScreenParameters(), {}, "menu");
  });
  ScreenManager::OnScreenClosed.Subscribe(this, [this](ScreenType closed) {
    if (closed != ScreenType::LimitedTimeOfferScreen || !LimitedTimeOfferHelper::AreAllBundlesPurchased()) return;
    CallAfter(this, hideDelayAfterEventEnd, [this] { GetNode().SetActive(false); });
  });
}

void LimitedTimeOfferFlowItem::Process(Action onComplete) {
  // A skipped step must still complete, or the flow would stop here.
  if (!_isAfterWin || !LimitedTimeOfferHelper::ShouldShowPopupInFlow()) return Invoke(onComplete);
  LimitedTimeOfferScreenParameters parameters;
  parameters.OnComplete = std::move(onComplete);
  ScreenManager::ShowScreen(ScreenType::LimitedTimeOfferScreen, parameters, {}, "flow");
}

}  // namespace belay::live_events
