#include "live_events/multipliers/multiplier_collectibles.h"

#include "engine/animation/tween.h"
#include "engine/core/routine.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/services/haptic_manager.h"
#include "live_events/multipliers/multiplier_manager.h"
#include "meta/presentation/curved_collect.h"

namespace belay::views {

using live_events::FactorText;

using live_events::MultiplierManager;

void MultiplierGageVisual::UpdateVisuals(float targetMultiplier, bool shouldPlayAnimation) {
  multiplierText->SetText(FactorText(targetMultiplier));
  const float angle = 90 - 7.5f * targetMultiplier;
  KillTweens(*gageImage);
  if (shouldPlayAnimation) {
    TweenRotation(*gageImage, angle, 1).SetEase(Ease::OutElastic);
  } else {
    gageImage->rotation = angle;
  }
}

void MultiplierController::OnCreate() {
  if (!MultiplierManager::IsMultiplierGageOpen(false)) return GetNode().SetActive(false);
  // Follows the x2 item as it runs out and starts again.
  InventoryHelper::RegisterTracker(this, InventoryItemType::X2Multiplier, [this](int seconds) {
    if (seconds != 0 && !_isEventEnded) return;
    _isEventEnded = seconds == 0;
    Refresh();
  });
  if (!animationsEnabled) return Refresh();

  MultiplierManager::onDivide.Subscribe(this, [this](float factor) { SetDivider(_multiplierDivider / factor); });
  MultiplierManager::onDividerMultiplyRequested.Subscribe(
      this, [this](float factor) { SetDivider(_multiplierDivider * factor); });
  SetDivider(MultiplierManager::GetTotalMultiplier());
}

void MultiplierController::SetDivider(float divider) {
  _multiplierDivider = divider;
  Refresh();
}

void MultiplierController::Refresh() {
  gageVisual->UpdateVisuals(MultiplierManager::GetTotalMultiplier() / _multiplierDivider, animationsEnabled);
}

Node* MultiplierTarget::GetTargetRect(InventoryItemType itemType) {
  const bool isButton = type == meta::RewardTargetType::X2Button;
  const bool takesIt = itemType == InventoryItemType::X2Multiplier && isButton == MultiplierManager::IsX2Active();
  return takesIt ? GetFirstTargetRect() : nullptr;
}

void MultiplierTarget::OnSequenceComplete(InventoryItemType) {
  if (targetAnimation) targetAnimation->Play("Hit");
}

void MultiplierCollectible::GoToTarget() {
  if (isLevelBatch) GetNode().SetActive(false);
  const auto gage = meta::RewardTargetHelper::TryGetTarget(meta::RewardTargetType::MultiplierGage);
  flight.StartingFrom = GetNode();
  flight.GoingTo = gage.rect;
  meta::CurvedCollect::Build(flight)
      .SetOnSingleComplete([] { AudioManager::PlayAudio(AudioType::RewardBoostersHitToButton); })
      .SetOnSequenceComplete([self = Handle<MultiplierCollectible>(*this), gage] {
        if (self) self->OnTargetReached(gage);
      })
      .Play();
  CallAfter(this, startDelay, [] { AudioManager::PlayAudio(AudioType::x2Fly); });
}

void MultiplierCollectible::OnDestroy() { MultiplierManager::OnCollectibleArriveOnTarget(*this); }

void MultiplierCollectible::OnTargetReached(const meta::FoundRewardTarget& gage) {
  MultiplierManager::OnCollectibleArriveOnTarget(*this);
  HitGage(gage);
}

void HitGage(const meta::FoundRewardTarget& gage) {
  if (gage.target) gage.target->OnSequenceComplete(InventoryItemType::X2Multiplier);
  HapticManager::Play(HapticType::Medium_Intensity);
}

}  // namespace belay::views
