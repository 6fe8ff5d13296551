/*
 * Runs the hypercharge part of the menu flow: the explaining screen, or the dial's animation
 * followed, at the activating win, by the activation screen. Each path passes on onComplete, at
 * once or when a screen closes.
 */
#include "live_events/hypercharge/hyper_charge_flow_item.h"

#include "framework/screens/screen_manager.h"
#include "live_events/hypercharge/hyper_charge_helper.h"

namespace belay::live_events {

using Helper = HyperChargeHelper;

// The subscription is made with kForever and its callback uses this item, so it has to be removed
// here.
HyperChargeFlowItem::~HyperChargeFlowItem() { Helper::OnProgressAnimationComplete.Unsubscribe(_progressShown); }

void HyperChargeFlowItem::Process(Action onComplete) {
  if (Helper::ShouldShowScreenFlow()) return ScreenManager::ShowScreen(ScreenType::HyperChargeScreen, onComplete);
  if (!_afterWin || !Helper::ShouldPlayProgressAnimation()) return Invoke(onComplete);

  Helper::OnProgressAnimationStart.Raise();
  // Other wins let the flow go on while the dial is still filling.
  if (!Helper::ShouldShowActivationScreenFlow()) return Invoke(onComplete);
  _onComplete = std::move(onComplete);
  _progressShown = Helper::OnProgressAnimationComplete.Subscribe(kForever, [this] { ShowActivationScreen(); });
}

void HyperChargeFlowItem::ShowActivationScreen() {
  Helper::OnProgressAnimationComplete.Unsubscribe(_progressShown);
  // The callback takes onComplete along and doesn't touch the item, which may be gone when the
  // screen closes.
  ScreenManager::ShowScreen(ScreenType::HyperChargeActivationScreen, [onComplete = std::move(_onComplete)] {
    Invoke(onComplete);
    Helper::OnActivationScreenClosed.Raise();
  });
}

}  // namespace belay::live_events
