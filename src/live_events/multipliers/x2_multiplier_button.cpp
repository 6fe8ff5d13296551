/*
 * Runs the x2 button: shows the seconds left, picks an animation for each change in them and sends
 * an x2 collectible to the gage. Changes arrive from the inventory tracker set up in OnCreate, but
 * OnSecondsChanged ignores them until UpdateButtonVisuals has made the button active, and for as
 * long as the intro lasts.
 */
#include "live_events/multipliers/x2_multiplier_button.h"

#include "engine/core/routine.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/time/date_time_utils.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "live_events/multipliers/multiplier_screens.h"
#include "ui_kit/theme.h"

namespace belay::live_events {
namespace {

constexpr float kFactor = MultiplierManager::X2_MULTIPLIER_AMOUNT;

}  // namespace

void X2MultiplierVisualUpdater::Prepare() {
  using ui_kit::Hue;
  ribbonImage->SetSprite(ui_kit::InHue("kit/tag", MultiplierManager::CanGiveFreeMultiplier() ? Hue::Green : Hue::Blue));
  timeText->SetText(MultiplierManager::GetX2MultiplierTimerString());
}

void X2MultiplierButton::OnCreate() {
  BaseVanuFeatureSagaButton::OnCreate();
  InventoryHelper::RegisterTracker(this, InventoryItemType::X2Multiplier,
                                   [this](int seconds) { OnSecondsChanged(seconds); });
  // Decided now, as the gage's divider is: the button may stay hidden until x2 has begun or run out.
  if (MultiplierManager::IsX2Active()) CallAfter(this, 0, [] { MultiplierManager::UpdateDividerOnStart(kFactor); });
}

void X2MultiplierButton::OnClick() { MultiplierPopUp::Show(ScreenOpenType::Button); }

void X2MultiplierButton::Prepare(bool /*isFeatureEnabled*/) {
  if (!MultiplierManager::IsX2MultiplierButtonOpen()) visuals->SetActive(false);
}

void X2MultiplierButton::UpdateButtonVisuals(bool isFeatureEnabled) {
  BaseVanuFeatureSagaButton::UpdateButtonVisuals(isFeatureEnabled);
  if (!isFeatureEnabled) return;
  if (MultiplierManager::ShouldShowIntro()) {
    // Set before the OnSecondsChanged call below, which then returns early and leaves the disabled
    // pose in place.
    _isIntro = true;
    multiplierAnimator->Play("X2CollectibleDisabled");
  }
  visualUpdater->Prepare();
  _isActive = true;
  // Catches up on tracker calls that were ignored while _isActive was still false.
  OnSecondsChanged(InventoryHelper::GetInventoryItem(InventoryItemType::X2Multiplier, true));
}

void X2MultiplierButton::PlayAppearAnimation() {
  // This overload without arguments is the base class's; the header's using-declaration keeps it
  // visible beside the override.
  UpdateButtonVisuals();
  multiplierAnimator->SetTrigger("X2CollectibleEnable");
}

void X2MultiplierButton::TakeX2Multiplier() {
  if (MultiplierManager::IsX2Active()) return;
  // The factor is set before the collectible is registered and sent off, so it is in place for
  // whatever reads it from then on.
  multiplierCollectible->multiplyAmount = kFactor;
  MultiplierManager::RegisterCollectible(*multiplierCollectible);
  MultiplierManager::TriggerDividerRequested(kFactor);
  multiplierCollectible->GoToTarget();
}

void X2MultiplierButton::OnSecondsChanged(int seconds) {
  if (!_isActive || _isIntro) return;
  remainingText->SetText(DateTimeUtils::GetSecondsStringWithColons(seconds));
  // Swaps in the new reading and keeps the one before. The first reading has none to compare with,
  // so it goes straight to an idle pose. After that, 0 to 600 plays the appearance, 600 to 0 the
  // disappearance and 300 to 900 the hit, while a countdown step such as 600 to 599 plays nothing.
  const std::optional<int> last = std::exchange(_lastAmount, seconds);
  if (!last) {
    multiplierAnimator->Play(seconds > 0 ? "X2CollectibleActiveIdle" : "X2CollectibleDeactiveIdle");
  } else if ((seconds > 0) != (*last > 0)) {
    multiplierAnimator->Play(seconds > 0 ? "X2CollectibleAppearAnimation" : "X2CollectibleDisappearAnimation");
  } else if (seconds > *last) {
    multiplierAnimator->Play("X2CollectibleHit");
  }
}

}  // namespace belay::live_events
