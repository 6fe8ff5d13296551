/*
 * Runs one booster button as a state machine. Taps, stock, the level and the availability
 * condition go into CalculateNewState; SetState then swaps the visual and reports the change
 * through BoosterController. Selecting a booster costs nothing: the free use or the item is spent
 * when OnBoosterUsed is raised, and the button then stays in Playing until the controller reports
 * the end.
 */
#include "gameplay/boosters/booster_button.h"

#include "economy/shop/shop_screen_parameters.h"
#include "engine/core/routine.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {
namespace {

using enum BoosterButtonState;

constexpr const char* kPurchaseSource = "booster_panel";
constexpr float kTooltipSeconds = 2;
constexpr int kAboveScreens = 100;

BoosterButtonState AfterClick(BoosterButtonState state) {
  switch (state) {
    case Available: return Selected;
    case Selected: return Available;
    case AvailableTimed: return SelectedTimed;
    case SelectedTimed: return AvailableTimed;
    // Reached when the booster isn't sold for coins or the coins could not be spent; the tap then
    // changes nothing.
    case Exhausted: return Exhausted;
    default: return None;
  }
}

}  // namespace

void BoosterButton::OnCreate() {
  BoosterController::RegisterBoosterButton(_data.BoosterType, *this);
  ScreenManager::OnScreenClosed.Subscribe(this, [this](ScreenType) {
    RemoveCanvasForInfoScreen();
    // Any screen may have sold or given some, and the next tap must not buy another.
    if (_state == Exhausted) RefreshState(false, false);
  });
  tooltipText->SetText(fmt::format("Unlocks at Level {}", _data.OpenLevel));
}

void BoosterButton::OnStart() {
  // On the level that introduces it, the button stands above its introduction and can be tapped there.
  if (LevelHelper::GetLevelIndex() == _data.OpenLevel) GetNode().SortedAt(SortingLayer::Screens, kAboveScreens);
  // Has to come before the refresh at the end, which asks HasFreeUse whether to show the timed
  // state.
  InitTimed();
  for (const auto& button : {boosterButton, popupCloseButton})
    button->onClick.Subscribe(this, [this] { OnBoosterClicked(); });
  BoosterController::OnBoosterUsed.Subscribe(this, [this](BoosterType type) { OnBoosterUsed(type); });
  RefreshState(false, false);
}

void BoosterButton::OnDestroy() { BoosterController::UnregisterBoosterButton(_data.BoosterType); }

void BoosterButton::InitTimed() {
  _isTimedActive = InventoryHelper::GetInventoryItem(_data.TimedInventoryItemType, false) > 0;
  InventoryHelper::RegisterTracker(this, _data.TimedInventoryItemType, [this](int remainingSeconds) {
    // The exchange lets only the first report of no time left cause a refresh. Time gained later
    // doesn't set the flag again, since it is read from the inventory just once, above.
    if (remainingSeconds <= 0 && std::exchange(_isTimedActive, false)) RefreshState(false, false);
  });
}

// The order of the checks matters. Playing holds until its end is reported, even if the
// availability condition fails meanwhile, and a tap counts only after the lock and that condition
// have been checked. With neither flag set, a selected booster drops back to available or
// exhausted, so a plain refresh also deselects.
BoosterButtonState BoosterButton::CalculateNewState(bool isClicked, bool isPlayFinished) const {
  if (LevelHelper::GetLevelIndex() < _data.OpenLevel) return Locked;
  if (_state == Playing && !isPlayFinished) return Playing;
  if (!BoosterController::MeetsAvailabilityCondition(_data.BoosterType)) return Unavailable;
  if (isClicked) return AfterClick(_state);
  if (HasFreeUse()) return AvailableTimed;
  return InventoryHelper::GetInventoryItem(_data.InventoryItemType, true) < 1 ? Exhausted : Available;
}

void BoosterButton::SetState(BoosterButtonState state) {
  // Listeners hear of real changes only, however often the button is refreshed.
  if (state == _state) return;
  const BoosterButtonState old = std::exchange(_state, state);
  // The state is already stored when listeners are called below, so State() gives them the new
  // value. None is -1 and matches no index, which hides every visual.
  for (int i = 0; const Handle<Node>& visual : stateVisuals) visual->SetActive(i++ == static_cast<int>(state));
  BoosterController::TriggerOnBoosterStateChanged(_data.BoosterType, {old, state});
}

void BoosterButton::OnBoosterClicked() {
  const double now = Time::SinceStart(TimeBase::Game);
  // Dropped taps don't restart the wait: of taps at 0, 0.5 and 0.8 seconds, the second is ignored
  // and the third counts. A tap that is blocked further down does restart it.
  if (_lastClickedTime && now - *_lastClickedTime < ConsecutiveClickDisableDuration) return;
  _lastClickedTime = now;

  RemoveCanvasForInfoScreen();
  if (BoosterController::IsBlocked(_data.BoosterType)) return;
  if (_state == Locked) return OnLockClicked();
  // A successful purchase has already refreshed the state to Available, so the refresh below moves
  // it on to Selected: one tap both buys and selects.
  if (_state == Exhausted && _data.IsSoldForCoins() && !BuyOne()) return;
  RefreshState(true, false);
}

void BoosterButton::OnLockClicked() {
  tooltipAnimator->SetTrigger("openTrigger");
  // Off while the tooltip is up, so that another tap can't trigger the opening again before the
  // delayed close.
  boosterButton->SetInteractable(false);
  CallAfter(this, kTooltipSeconds, [this] {
    tooltipAnimator->SetTrigger("closeTrigger");
    boosterButton->SetInteractable(true);
  });
}

bool BoosterButton::BuyOne() {
  if (InventoryHelper::GetInventoryItem(InventoryItemType::Currency1, false) < _data.CurrencyPrice) {
    economy::ShopScreenParameters shop;
    shop.source = kPurchaseSource;
    shop.hideScreenAfterPurchase = true;
    shop.onPurchaseComplete = BoosterController::RefreshButtons;
    ScreenManager::ShowScreen(ScreenType::ShopScreen, shop);
    return false;
  }
  if (InventoryHelper::TrySpendItem(InventoryItemType::Currency1, _data.CurrencyPrice, kPurchaseSource, "")) {
    InventoryHelper::AddInventoryItem({_data.InventoryItemType, 1}, kPurchaseSource, "", false);
    AudioManager::PlayAudio(AudioType::CoinCollect);
    RefreshState(false, false);
  }
  return true;
}

void BoosterButton::OnBoosterUsed(BoosterType type) {
  if (type != _data.BoosterType) return;
  // The free use goes first, even when there are items in stock.
  if (HasFreeUse()) {
    _isTimedUsed = true;
  } else {
    InventoryHelper::TrySpendItem(_data.InventoryItemType, 1, "booster_used", "");
  }
  // Set directly, because CalculateNewState returns Playing only when the button is in it already.
  SetState(Playing);
}

}  // namespace belay::gameplay
