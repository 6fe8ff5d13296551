/*
 * Grants a rewarded placement for a ticket if the player owns one, and for a watched ad otherwise.
 * The ticket path runs on a short timer and ends with Skipped. The ad path blocks the buttons, and
 * its outcome comes from the reward and close callbacks.
 */
#include "economy/ads/rewarded_ad_helper.h"

#include "engine/animation/tween.h"
#include "framework/ui/overlay_warning.h"

namespace belay::economy {

void RewardedAdHelper::ShowAd(const AdCallerInfo& callerInfo, const AdCompletion& onComplete) {
  // The ticket path does not block buttons, so a second press on the same placement is turned away
  // here.
  if (_busyRewardedTriggerIds.contains(callerInfo.triggerId)) return Invoke(onComplete, AdShowResult::Failed);
  if (TrySkipRewarded(callerInfo, onComplete)) return;

  const AdCompletion complete = BlockButtonsUntil(onComplete);
  if (PersistenceManager::Get(AdPersistedTypes::RewardedTestAutoSuccess)) return complete(AdShowResult::Success);
  if (!TryStart(callerInfo, complete)) OverlayWarningHelper::ShowTextWarning("Ad not loaded yet");
}

bool RewardedAdHelper::TrySkipRewarded(const AdCallerInfo& callerInfo, const AdCompletion& onComplete) {
  if (!InventoryHelper::HasEnoughAmount(InventoryItemType::SkipAdTicket, 1)) return false;
  _busyRewardedTriggerIds.insert(callerInfo.triggerId);
  // Copies the strings it needs, because it runs after ShowAd has returned.
  const auto spend = [custom = callerInfo.triggerId + "," + callerInfo.custom] {
    InventoryHelper::TrySpendItem(InventoryItemType::SkipAdTicket, 1, "skip_ad_ticket", custom);
  };
  const auto finish = [this, triggerId = callerInfo.triggerId, onComplete] {
    // Freed before the completion runs, so that the completion may request the same placement
    // again.
    _busyRewardedTriggerIds.erase(triggerId);
    Invoke(onComplete, AdShowResult::Skipped);
  };
  Sequence(kForever).InsertCallback(0.01f, spend).InsertCallback(SKIP_AD_ANIM_DURATION, finish);
  return true;
}

void RewardedAdHelper::OnRewardReceived() {
  ReportWatched();
  // Uses up the completion, so the close that follows a reward has no Failed left to deliver.
  InvokeOnce(_currentOnCompleteAction, AdShowResult::Success);
}

void RewardedAdHelper::OnHidden() {
  // The completion is kept: a reward that is reported after the close is still paid.
  Invoke(_currentOnCompleteAction, AdShowResult::Failed);
  LoadNext();
}

}  // namespace belay::economy
