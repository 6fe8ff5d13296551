/*
 * Drives the event's screen: a bar that fills with the player's progress, stages hung along it,
 * and a purchase button. Prepare sets it all up from the event's data and keeps the caller's
 * callback. That callback leaves the screen through HideScreen or, after a purchase, through the
 * reward screen that ShowRewards opens. When the flow opens the screen, the bar runs up from zero
 * and unlocks stages as it passes their scores; otherwise everything takes its final state at
 * once.
 */
#include "live_events/seasonal_event/seasonal_event_screen.h"

#include <fmt/format.h>

#include "economy/purchases/iap_helper.h"
#include "engine/animation/tween.h"
#include "framework/audio/audio_manager.h"
#include "framework/screens/screen_manager.h"
#include "framework/services/haptic_manager.h"
#include "live_events/seasonal_event/seasonal_event_helper.h"
#include "meta/presentation/sprite_library_helper.h"

namespace belay::live_events {
namespace {

using economy::IAPItemType;
using Helper = SeasonalEventHelper;
using State = SeasonalEventScreenItem::State;

// The same for any progress, so a higher score fills the bar faster.
constexpr float kSliderFillDuration = 1.2f;

// The placeholders are matched to their arguments by hand, as fmt::runtime gives up the
// compile-time check. A tooltip takes the needed score; info takes a colour, then the scores of
// phases 1 and 2.
struct Wording {
  // Phase 0 has no stage to unlock, so entry i belongs to phase i + 1.
  const char* tooltips[kSeasonalPhaseCount - 1];
  const char* info;
  AudioType music;
};

constexpr Wording kHats{
    {"Reach {0} Santa hats to unlock Starter Christmas Offer", "Reach {0} Santa hats to unlock Grand Christmas Offer"},
    "Beat levels within the time limit to collect hats. Collect <color={0}>at least </color>{1} "
    "hats or save up {2} for an even greater deal.",
    AudioType::SeasonalEventMusic};
constexpr Wording kHearts{{"Reach {0} Puffy Hearts to unlock Grand Valentine's Offer",
                           "Reach {0} Puffy Hearts to unlock Legendary Valentine's Offer"},
                          "Build up your combo and collect more hearts. Collect <color={0}>at least </color>{1} "
                          "hearts or save up {2} for an even greater deal.",
                          AudioType::ValentineThemeMusic};

const Wording& ActiveWording() {
  return Helper::GetActiveEventType() == SeasonalEventGamePlayType::Combo ? kHearts : kHats;
}

// The names must match the clips that AddPlateClips registers for the stage.
std::string ClipOf(State state) {
  if (state == State::Locked) return "ScreenItemLocked";
  return state == State::UnlockedLast ? "ScreenItemUnlocked" : "ScreenItemPassed";
}

}  // namespace

void SeasonalEventScreenItem::Prepare(const std::vector<RewardData>& rewards, int neededScore, State state,
                                      bool shouldPlayAnimations) {
  // Spare slots are hidden, and rewards beyond the last slot are not displayed: with four slots,
  // three rewards hide the fourth.
  for (size_t i = 0; i < shopTextItems.size(); ++i) {
    shopTextItems[i]->GetNode().SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    spriteUpdaters[i]->spriteType = meta::SpriteLibraryHelper::GetSpriteType(rewards[i].Type);
    spriteUpdaters[i]->UpdateSprite();
    shopTextItems[i]->UpdateVisuals(rewards[i]);
  }
  scoreText->SetText(std::to_string(neededScore));
  _state = state;
  // Before the bar's animation a stage poses as locked whatever its state. _state already holds
  // the real one, from which UnlockTheItem picks its clip when the fill arrives.
  animator->Play(ClipOf(shouldPlayAnimations ? State::Locked : state));
  tooltip->SetActive(false);
}

void SeasonalEventScreenItem::OnClick() {
  if (_state == State::Locked) {
    AudioManager::PlayAudio(AudioType::ItemLocked);
    HapticManager::Play(HapticType::Low_Intensity);
  }
  // Each state has its own click clip, such as "ScreenItemLockedClick", so the pose stays right
  // under the tooltip.
  animator->Play(ClipOf(_state) + "Click");
}

void SeasonalEventScreenItem::UnlockTheItem() {
  // A stage that a higher one has replaced goes straight to its passed pose. With phase 2 reached,
  // stage 1 plays "ScreenItemPassed" and stage 2 plays "ScreenItemUnlock".
  animator->Play(_state == State::UnlockedPrev ? "ScreenItemPassed" : "ScreenItemUnlock");
  AudioManager::PlayAudio(AudioType::SeasonalEventBarComplete);
  AudioManager::PlayAudio(AudioType::SeasonalEventButtonUnlock);
}

Node& SeasonalEventScreenItem::GetChestForRewardScreen() {
  chestAnimator->Play("GiftboxReady");
  return *chest;
}

void SeasonalEventScreen::PrepareOnce() {
  closeButton->AddListener(this, [this] { HideScreen(); });
  shopItemButton->GetButton().AddListener(this, [this] { IAPClick(); });
  for (size_t i = 0; i < tooltipTexts.size(); ++i) {
    tooltipTexts[i]->SetText(fmt::format(fmt::runtime(ActiveWording().tooltips[i]), Helper::Phases()[i + 1]));
  }
}

void SeasonalEventScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& own = ParametersAs<SeasonalEventScreenParameters>(parameters);
  _onComplete = own.OnComplete;
  UpdateVisuals(own.IsFromFlow);
  Helper::UpdateShownData();
  shopItemButton->Prepare(IAPItemType::seasonal_event);
  shopItemButtonDisabled->Prepare(IAPItemType::seasonal_event);
  AudioManager::PlayMusic(ActiveWording().music);
  const auto phases = Helper::Phases();
  infoText->SetText(fmt::format(fmt::runtime(ActiveWording().info), atLeastHexCode, phases[1], phases[2]));
}

// After ShowRewards has moved the callback out, none is left here to invoke, so hiding the screen
// does not release the flow early.
void SeasonalEventScreen::HideScreen(const std::string& source) {
  BaseScreen::HideScreen(source);
  AudioManager::StopMusic(ActiveWording().music);
  InvokeOnce(_onComplete);
}

void SeasonalEventScreen::UpdateVisuals(bool shouldPlayAnimations) {
  shopItemButton->GetNode().SetActive(Helper::CanPurchase());
  shopItemButtonDisabled->GetNode().SetActive(!Helper::CanPurchase());

  const int reached = Helper::GetActivePhase();
  for (int phase = 1; phase < kSeasonalPhaseCount; ++phase) {
    const int needed = Helper::Phases()[phase];
    // With phase 1 reached, stage 1 is UnlockedLast and stage 2 Locked. With phase 2 reached, they
    // are UnlockedPrev and UnlockedLast.
    const State state = phase > reached ? State::Locked : phase == reached ? State::UnlockedLast : State::UnlockedPrev;
    SeasonalEventScreenItem& item = *Items[phase - 1];
    // The fill uses the same ratio, so its edge meets a stage exactly at the needed score. On a
    // bar 1130 high, a ratio of 0.5 puts the stage at 565.
    item.GetNode().position.y = progressFillImage->GetNode().Size().y * Helper::RatioOf(static_cast<float>(needed));
    item.Prepare(SeasonalEventData::EventRewards().Phases[phase - 1].RewardData, needed, state, shouldPlayAnimations);
  }

  const int progress = SeasonalEventData::GetPersistedData().Progress;
  shouldPlayAnimations ? Fill(progress) : ShowProgress(static_cast<float>(progress), progress);
}

void SeasonalEventScreen::Fill(int progress) {
  // Empties the bar before the first step of the tween, so that the final or an earlier value does
  // not show.
  ShowProgress(0, 0);
  if (progress > 0) AudioManager::PlayAudio(AudioType::SeasonalEventSliderFill);
  // The counter lives in the closure and carries over from step to step, so a stage unlocks once
  // per fill.
  auto step = [this, progress, unlocked = size_t{0}](float shown) mutable {
    ShowProgress(shown, progress);
    // One step can pass several scores, hence a loop: a jump from 9 to 21 unlocks stages at both
    // 10 and 20. The size test comes first, as it keeps the index into Phases in range. Rounding
    // matches the number on the bar.
    while (unlocked < Items.size() && RoundToInt(shown) >= Helper::Phases()[unlocked + 1]) {
      Items[unlocked++]->UnlockTheItem();
    }
  };
  TweenFloat(WhileEnabled(), 0, static_cast<float>(progress), kSliderFillDuration, step).SetEase(Ease::InOutSine);
}

// The fill and the number follow the shown value, but "FULL" depends on the real progress. A
// completed bar therefore reads "FULL" from the first step of the tween.
void SeasonalEventScreen::ShowProgress(float shown, int progress) {
  progressFillImage->fillAmount = Helper::RatioOf(shown);
  progressText->SetText(progress >= Helper::GetTotalProgressDuration() ? "FULL" : std::to_string(RoundToInt(shown)));
}

void SeasonalEventScreen::IAPClick() {
  if (Helper::IsEventCompleted()) return;
  // The callback may outlive the screen, so it holds a handle that can be tested instead of a bare
  // this.
  const auto onResult = [screen = Handle<SeasonalEventScreen>(this)](economy::IAPResultType result) {
    if (result != economy::IAPResultType::Success) return ScreenManager::ShowScreen(ScreenType::PurchaseFail);
    // Taken before CompletePurchase runs, so that the chest to open is chosen from the state in
    // which the player bought.
    const int phase = Helper::GetPurchasePhase();
    // A slow store may answer after the player has left; the rewards then need no screen to release them.
    const bool isWatching = screen && screen->isScreenActive;
    std::vector<RewardData> rewards = Helper::CompletePurchase(isWatching);
    if (isWatching) screen->ShowRewards(phase, std::move(rewards));
    Helper::onEventPurchase.Raise();
  };
  economy::IAPHelper::StartPurchase(IAPItemType::seasonal_event, "seasonal_event", onResult);
}

// The phase counts from 1 and Items from 0, so phase 2 opens the chest of Items[1]. Phase 0 has no
// item and must not be passed.
void SeasonalEventScreen::ShowRewards(int phase, std::vector<RewardData> rewards) {
  meta::RewardScreenParameters parameters;
  parameters.rewardScreenType = Helper::GetRewardScreenType();
  meta::RewardScreenHelper::ResetRewardData(parameters.rewardScreenType);
  meta::RewardScreenHelper::SetRewardData(parameters.rewardScreenType, std::move(rewards),
                                          Items[phase - 1]->GetChestForRewardScreen());
  // The menu goes on once the rewards have landed, so that its next pop-up does not cover them.
  parameters.onComplete = std::exchange(_onComplete, {});
  ScreenManager::ShowScreen(ScreenType::RewardScreen, parameters);
  // Comes after the callback has been moved out; in the other order HideScreen would run it before
  // the rewards appear.
  HideScreen();
}

// The flow waits for onComplete, so each path either invokes it or hands it to the screen's
// parameters.
void SeasonalEventFlowItem::Process(Action onComplete) {
  // Collection comes before the checks below, so they see the state after the win's points have
  // been handled.
  if (_isAfterWin && Helper::IsEventActive()) Helper::TriggerCollection();
  const ScreenType screen = Helper::GetActiveEventScreenType();
  if (screen == ScreenType::None || !Helper::ShouldShowInFlow(_isAfterWin)) return Invoke(onComplete);
  SeasonalEventScreenParameters parameters;
  parameters.IsFromFlow = true;
  parameters.OnComplete = std::move(onComplete);
  ScreenManager::ShowScreen(screen, parameters);
  Helper::OnPopUpShow();
}

}  // namespace belay::live_events
