/*
 * Opens the chest earned by winning a level: first the free rewards, then, if the settings and the
 * chest provide for it, a second set in return for a rewarded ad. The flow step works out whether
 * a chest is owed and hands both sets to the screen. While the screen is up, rewards enter the
 * inventory as their animation starts but are held back from the counters, and OnClaimEnd releases
 * them. That method serves both steps and tells them apart by which one is active.
 */
#include "economy/rewards/saga_chest_screen.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/rewards/saga_chest_helper.h"
#include "engine/core/routine.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"
#include "meta/presentation/sprite_library_helper.h"
#include "ui_kit/widgets.h"

namespace belay::economy {
namespace {

constexpr const char* kAdSource = "saga_chest_rewarded";
// The level at which this step last ran, so that closing the game on a win does not forfeit its chest.
constexpr PersistedItem<int> kLastMapLevel{"SagaChestLastMapLevel", -1};

// The level index has already moved on after a win, so the level just won is one below it.
int WonLevel() { return gameplay::LevelHelper::GetLevelIndex() - 1; }

// Held back from the counters until the claim has played out.
void Credit(const std::vector<RewardData>& rewards, const std::string& source, bool isHeld = true) {
  for (const RewardData& reward : rewards) {
    InventoryHelper::AddInventoryItem(reward, source, std::to_string(WonLevel()), isHeld);
  }
}

// A booster's amount reads as a count, "x2".
std::string AmountOf(const RewardData& reward) {
  return (InventoryHelper::IsBoosterType(reward.Type) ? "x" : "") + InventoryHelper::GetAmountString(reward);
}

}  // namespace

void SagaChest2::PlayCollectAnim(const std::vector<RewardData>& rewards) {
  if (rewards.empty()) return;
  rewardText->SetText(AmountOf(rewards[0]));
  rewardImage->SetSprite(meta::SpriteLibraryHelper::GetSprite(rewards[0].Type));
  // A single reward leaves the second slot as it was, since "Collect" is played instead of
  // "Collect2".
  if (rewards.size() == 2) {
    reward2Text->SetText(AmountOf(rewards[1]));
    reward2Image->SetSprite(meta::SpriteLibraryHelper::GetSprite(rewards[1].Type));
  }
  if (rewards.size() <= 2) chestAnimator->Play(rewards.size() == 2 ? "Collect2" : "Collect");
}

void SagaChestScreen::PrepareOnce() {
  adClaimButton->AddListener(this, [this] { ClaimForAd(); });
  noThanksButton->AddListener(this, [this] {
    // Goes off before closing, so that a second tap cannot report completion twice.
    noThanksButton->SetInteractable(false);
    Close();
  });
}

void SagaChestScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  _parameters = ParametersAs<SagaChestScreenParameters>(parameters);
  freeStep->SetActive(true);
  adStep->SetActive(false);
  chest->GetNode().SetActive(true);
  chest->PlayCollectAnim(_parameters.freeRewards);
  Credit(_parameters.freeRewards, "saga_chest");
  // Nothing has to be tapped in the free step; this wait ends it. It runs on real time, so a
  // slowed game clock does not stretch it.
  CallAfter(
      WhileEnabled(), kAppearWaitDuration + kCollectWaitDuration, [this] { OnClaimEnd(); }, TimeBase::Real);
  PersistenceManager::Set(PersistedTypes::LastClaimedJourneyGift, gameplay::LevelHelper::GetLevelIndex());
}

void SagaChestScreen::OnClaimEnd() {
  const bool isFreeStep = freeStep->IsActive();
  // Must release the same list that Credit held for the step, or the counters would no longer
  // match the inventory.
  for (const RewardData& reward : isFreeStep ? _parameters.freeRewards : _parameters.adRewards) {
    InventoryHelper::ReduceDelayed(reward.Type, reward.Amount);
  }
  const bool offersMore = ConfigSystem::GetBool(ConfigKey::SagaChestAdStepEnabled) && !_parameters.adRewards.empty();
  // The ad step is never followed by another: with the free step inactive, this closes the screen.
  isFreeStep&& offersMore ? PrepareForAd() : Close();
}

void SagaChestScreen::PrepareForAd() {
  freeStep->SetActive(false);
  adStep->SetActive(true);
  adClaimButton->GetNode().SetActive(true);
  noThanksButton->GetNode().SetActive(true);
  noThanksButton->SetInteractable(true);
  // Clears the row first, so that a chest shown earlier does not leave its rewards beside the new
  // ones.
  adRewardRow->DestroyChildren();
  for (const RewardData& reward : _parameters.adRewards) {
    ui_kit::AddItem(*adRewardRow, meta::SpriteLibraryHelper::GetSprite(reward.Type), AmountOf(reward), 290);
  }
  chestAnimator2->Play("ClaimGiftBoxScreenIdle");
}

void SagaChestScreen::ClaimForAd() {
  noThanksButton->GetNode().SetActive(false);
  // The answer can come after the screen is gone, hence the handle. If the screen is merely
  // hidden, the rewards are credited without being held, as there is no claim left to play out and
  // release them.
  AdManagerAdapter::ShowRewardedAd({kAdSource, ""}, [self = Handle<SagaChestScreen>(*this)](AdShowResult result) {
    if (!self) return;
    // Brings back the way out that was hidden when the ad was requested. The ad button was never
    // hidden, so the player can also try again.
    if (result == AdShowResult::Failed) return self->noThanksButton->GetNode().SetActive(true);
    // A reward can be reported after a failure, by when the player may have declined.
    if (!self->IsActiveAndEnabled()) return Credit(self->_parameters.adRewards, kAdSource, false);
    // Hidden once more, because an earlier failure may have brought it back.
    self->noThanksButton->GetNode().SetActive(false);
    self->adClaimButton->GetNode().SetActive(false);
    const auto& gifts = self->_parameters.adRewards;
    const bool isLife =
        std::ranges::find(gifts, InventoryItemType::UnlimitedLifeTimed, &RewardData::Type) != gifts.end();
    self->chestAnimator2->Play(isLife ? "ClaimLifeGiftBoxScreen" : "ClaimGiftBoxScreen");
    Credit(self->_parameters.adRewards, kAdSource);
  });
}

void SagaChestScreen::Close() {
  HideScreen();
  TriggerOnComplete();
}

void SagaChestFlowItem::Process(Action onComplete) {
  // Suppose the step last ran at index 11, and the player wins that level but quits before the
  // step runs again. The index is now 12, so WonLevel gives 11, which matches the saved value, and
  // the chest is still owed even when _isAfterWin is false.
  const bool isOwed = _isAfterWin || PersistenceManager::Get(kLastMapLevel) == WonLevel();
  // Saved only after the comparison above has read the old value. With 12 stored, a later run
  // outside a win compares it with 11 and gives nothing more.
  PersistenceManager::Set(kLastMapLevel, gameplay::LevelHelper::GetLevelIndex());
  const auto entry = isOwed ? SagaChestHelper::GetDataForLevel(WonLevel()) : std::nullopt;
  if (!entry) return Invoke(onComplete);
  SagaChestScreenParameters parameters;
  parameters.onComplete = std::move(onComplete);
  parameters.freeRewards = entry->free_rewards;
  parameters.adRewards = entry->ad_rewards;
  ScreenManager::ShowScreen(ScreenType::SagaChestScreen, parameters);
}

}  // namespace belay::economy
