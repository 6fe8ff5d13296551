/*
 * Shows the days of the reward calendar and pays out the one that is due. The flow step opens the
 * screen only when a reward is due and the calendar has loaded. Prepare then fixes the day and its
 * reward, and a claim by either button starts the day's clip, saves the claim and adds the reward.
 * The screen closes when the clip ends.
 */
#include "economy/rewards/daily_reward_screen.h"

#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "meta/presentation/sprite_library_helper.h"

namespace belay::economy {

void DailyRewardItem::Prepare(int day, int diff, const DailyRewardItemData& data) {
  dayText->SetText(fmt::format("Day {}", day));
  _isGiftBox = data.isGiftBox;
  _isLife = data.reward.Type == InventoryItemType::UnlimitedLifeTimed;
  // With index 2 to claim, Day 1 gets -2 and shows as claimed, Day 3 gets 0 and waits for a tap,
  // and Day 7 gets 4 and shows as still to come.
  if (diff < 0) {
    Play("ResetClaim");
  } else if (diff > 0) {
    Play(_isGiftBox ? "ResetOpenGiftBox" : "ResetOpenCoin");
  } else if (day == DailyRewardHelper::kDays) {
    // Three states at once: Play finds the starburst pair on the layers, so they run beside the
    // gift box on the main animator.
    for (const char* state : {"ReadyIdleGiftBox7", "DailyRewardStarbrust", "DailyRewardStarbrustTurn"}) Play(state);
  } else {
    Play(_isGiftBox ? "ReadyIdleGiftBox" : "ReadyIdleCoin");
  }
  claimButton->SetInteractable(diff == 0);
  amountText->SetText(InventoryHelper::GetAmountString(data.reward));
  rewardImage->SetSprite(meta::SpriteLibraryHelper::GetSprite(data.reward.Type));
}

void DailyRewardItem::Claim(Action onComplete) {
  claimButton->SetInteractable(false);
  Play(_isLife ? "ClaimGiftbox_Life" : _isGiftBox ? "ClaimGiftBox" : "ClaimCoin");
  _onClaimComplete = std::move(onComplete);
  AudioManager::PlayAudio(AudioType::DailyRewardClaim);
}

void DailyRewardItem::Play(std::string_view state) {
  const auto layer = std::ranges::find_if(layers, [state](const Handle<Animator>& each) { return each->Has(state); });
  (layer == layers.end() ? *animator : **layer).Play(state);
}

void DailyRewardScreen::PrepareOnce() {
  claimButton->AddListener(this, [this] { OnClaimButtonClicked(); });
  for (const auto& item : items) item->claimButton->AddListener(this, [this] { OnClaimButtonClicked(); });
}

void DailyRewardScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  const std::vector<DailyRewardItemData>& days = DailyRewardHelper::GetDailyRewardItems();
  _dayIndexToClaim = DailyRewardHelper::GetDailyRewardDayToClaim();
  // An empty calendar would make `at` throw, which the flow item's check prevents. The reward is
  // copied because the calendar behind the reference is replaced when its configured version
  // changes.
  _rewardToClaim = days.at(_dayIndexToClaim).reward;
  for (int i = 0; i < DailyRewardHelper::kDays; ++i) items[i]->Prepare(i + 1, i - _dayIndexToClaim, days[i]);
  claimButton->SetInteractable(true);
}

void DailyRewardScreen::OnClaimButtonClicked() {
  // The day's own button leads here too, and Claim disables that one. Both must go off, or a
  // second tap during the clip would pay again.
  claimButton->SetInteractable(false);
  items[_dayIndexToClaim]->Claim([this] {
    HideScreen();
    TriggerOnComplete();
  });
  // Done at once rather than at the clip's end, so the payment does not hang on the animation.
  // Saving index 6 brings the calendar round, as (6 + 1) % 7 is 0.
  DailyRewardHelper::OnClaim(_dayIndexToClaim);
  InventoryHelper::AddInventoryItem(_rewardToClaim, "daily_reward", std::to_string(_dayIndexToClaim + 1));
}

void DailyRewardFlowItem::Process(Action onComplete) {
  if (!DailyRewardHelper::ShouldGetDailyReward() || DailyRewardHelper::GetDailyRewardItems().empty()) {
    return Invoke(onComplete);
  }
  ScreenManager::ShowScreen(ScreenType::DailyRewardScreen, std::move(onComplete));
}

}  // namespace belay::economy
