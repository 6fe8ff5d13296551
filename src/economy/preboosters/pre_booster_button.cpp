/*
 * Turns taps on one pre-booster into an action: none while it is locked, the purchase screen when
 * none is owned, and otherwise a switch of its selection in PreBoosterHelper. The button holds no
 * copy of the choice. ShowState reads level, stock and selection afresh, and runs on Prepare,
 * after each switch and when the item's tracker fires.
 */
#include "economy/preboosters/pre_booster_button.h"

#include "economy/preboosters/pre_booster_purchase_screen.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy {

void PreBoosterButton::OnStart() {
  button->AddListener(this, [this] { OnClick(); });
  button->onPointerDown.Subscribe(this, [this] { OnPointerDown(); });
  button->onPointerUp.Subscribe(this, [this] { OnPointerUp(); });
  InventoryHelper::RegisterTracker(this, PreBoosterHelper::PreBoosterTypeToInventoryType(data.Type),
                                   [this](int) { ShowState(); });
}

void PreBoosterButton::Prepare(BaseScreen& screen) {
  // Kept so that OnClick can hide the screen on the way to the purchase, which is why Prepare has
  // to come before such a tap.
  _preBoosterScreen = screen;
  lockedText->SetText(fmt::format("LEVEL {}", data.OpenLevel));
  // A forced tutorial's callback turns the button off, so each showing turns it on again.
  button->SetInteractable(true);
  ShowState();
}

// With an OpenLevel of 8, level 7 is still locked and level 8 is not.
bool PreBoosterButton::IsLocked() const { return gameplay::LevelHelper::GetLevelIndex() < data.OpenLevel; }

bool PreBoosterButton::IsOwned() const {
  return InventoryHelper::HasEnoughAmount(PreBoosterHelper::PreBoosterTypeToInventoryType(data.Type), 1);
}

bool PreBoosterButton::CanBeChosen() const {
  return !IsLocked() && IsOwned() && !PreBoosterHelper::IsPreBoosterSelected(data.Type);
}

void PreBoosterButton::OnClick() {
  if (IsLocked()) return;
  if (!IsOwned()) {
    ScreenManager::ShowScreen(ScreenType::PreBoosterPurchaseScreen, PreBoosterPurchaseScreenParameters(&data));
    return _preBoosterScreen->HideScreen();
  }
  PreBoosterHelper::UpdateSelectionPreBooster(data.Type, !PreBoosterHelper::IsPreBoosterSelected(data.Type));
  ShowState();
}

void PreBoosterButton::OnPointerDown() {
  animation->Play("PreBoosterButtonPress");
  _buttonPressState = ButtonPressState::PointerDown;
}

void PreBoosterButton::OnPointerUp() {
  // Only the first release after a press plays the clip; a stray one finds PointerUp and changes
  // nothing.
  if (std::exchange(_buttonPressState, ButtonPressState::PointerUp) == ButtonPressState::PointerDown) {
    animation->Play("PreBoosterButtonUnpress");
  }
}

// A locked one shows the lock alone, even if it is owned or selected.
void PreBoosterButton::ShowState() {
  const bool isOpen = !IsLocked(), isSelected = PreBoosterHelper::IsPreBoosterSelected(data.Type);
  locked->SetActive(!isOpen);
  selected->SetActive(isOpen && isSelected);
  deselected->SetActive(isOpen && !isSelected);
  addIcon->SetActive(isOpen && !IsOwned());
  countIcon->SetActive(isOpen && IsOwned());
}

}  // namespace belay::economy
