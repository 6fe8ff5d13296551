/*
 * Grants the timed x2 item through a pop-up, introduces it on a screen of its own, and decides in
 * the menu flow when either appears. A claim adds the item first, then flies its picture to the x2
 * button or the gage, and the landing releases the seconds and completes the flow. Each flow item
 * must either invoke its completion or hand it to a screen or the token queue, or the menu flow
 * stalls. The intro hands its completion to the pop-up, so the two act as one step.
 */
#include "live_events/multipliers/multiplier_screens.h"

#include "analytics/analytics_manager.h"
#include "competitions/tournament/tournament_helper.h"
#include "economy/ads/ad_manager_adapter.h"
#include "engine/core/routine.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/multipliers/multiplier_manager.h"

namespace belay::live_events {

namespace {

using gameplay::LevelHelper;
using meta::RewardTargetHelper;
using meta::RewardTargetType;
using Saved = MultiplierManager::PersistedTypes;

constexpr int kFreeSeconds = 300;
constexpr RewardData kAdReward{InventoryItemType::X2Multiplier, MultiplierManager::X2_MULTIPLIER_EVENT_TIME};
constexpr const char* kSource = "x2_button";
constexpr int kAutoOfferLevel = 17;
constexpr int kAutoOfferInterval = 6;

// Hides the screen once the clip has run its length. The clip name must match one that the
// screen's builder gave to the animator.
void PlayThenHide(BaseScreen& screen, Animator& animator, std::string_view clip) {
  animator.Play(clip);
  CallAfter(screen.WhileEnabled(), animator.Length(clip), [&screen] { screen.HideScreen(); });
}

}  // namespace

void MultiplierPopUp::Show(ScreenOpenType openType, Action onComplete) {
  MultiplierPopUpParameters parameters;
  parameters.screenOpenType = openType;
  parameters.onComplete = std::move(onComplete);
  ScreenManager::ShowScreen(ScreenType::MultiplierPopUp, parameters);
}

// Listeners are added here and not in Prepare, which runs for each showing and would stack them.
void MultiplierPopUp::PrepareOnce() {
  freeButton->AddListener(this, [this] { ClaimFree(); });
  nonFreeButton->AddListener(this, [this] { ClaimRewarded(); });
  cancelButton->AddListener(this, [this] {
    HideScreen();
    TriggerOnComplete();
  });
}

void MultiplierPopUp::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  const bool inFlow = ParametersAs<MultiplierPopUpParameters>(parameters).screenOpenType == ScreenOpenType::Flow;
  const bool isGivingFree = MultiplierManager::CanGiveFreeMultiplier();
  // In the flow there is no way to cancel at first, and the hand points at the claim. Opened from
  // the button, it is the other way round.
  cancelButton->GetNode().SetActive(!inFlow);
  tutorialHand->SetActive(inFlow);
  freeButton->GetNode().SetActive(isGivingFree);
  nonFreeButton->GetNode().SetActive(!isGivingFree);
  // Undoes what the last claim left behind: a disabled button here, and the hidden picture further
  // down.
  freeButton->SetInteractable(true);
  nonFreeButton->SetInteractable(true);
  trophyRow->SetActive(competitions::TournamentHelper::IsAnyTournamentActive());

  // The free grant of 300 seconds reads as 5 minutes, the ad's 600 as 10.
  const int minutes = (isGivingFree ? kFreeSeconds : kAdReward.Amount) / 60;
  introText->SetText(fmt::format("Level reward for events\nwill be multiplied by 2\nfor {} minutes!", minutes));
  multiplierLengthText->SetText(fmt::format("{} Min", minutes));
  flight.startingFrom->SetActive(true);
  visualUpdater->Prepare();
}

void MultiplierPopUp::ClaimFree() {
  // Disabled before anything is granted, so a second tap cannot claim again.
  freeButton->SetInteractable(false);
  AnalyticsManager::SendEvent("x2_multiplier_free_claimed");
  MultiplierManager::AddX2Multiplier(X2MultiplierSourceType::Free, kFreeSeconds, kSource);
  PlayCollect(false);
  MultiplierManager::OnFreeMultiplierGive();
}

void MultiplierPopUp::ClaimRewarded() {
  nonFreeButton->SetInteractable(false);
  economy::AdManagerAdapter::ShowRewardedAd(
      {"x2_multiplier", std::to_string(PersistenceManager::Get(Saved::ActivationCountWithRewarded))},
      [self = Handle<MultiplierPopUp>(*this)](economy::AdShowResult result) {
        if (!self) return;
        if (result != economy::AdShowResult::Failed) return self->OnAdWatched();
        self->nonFreeButton->SetInteractable(true);
        // With no ad to be had, there must be another way on.
        self->cancelButton->GetNode().SetActive(true);
        self->tutorialHand->SetActive(false);
      });
}

void MultiplierPopUp::OnAdWatched() {
  // Must be read before the grant, which stores the seconds at once and would make it true for
  // everyone.
  const bool hadX2 = InventoryHelper::GetInventoryItem(kAdReward.Type) > 0;
  PersistenceManager::Set(Saved::MultiplierRewardWatched, true);
  MultiplierManager::AddX2Multiplier(X2MultiplierSourceType::Rewarded, kAdReward.Amount, kSource);
  AnalyticsManager::SendEvent(
      "inventory_gain",
      {{"gain_amount", RewardDataExtensions::AsRewardString(kAdReward)}, {"source", kSource}, {"custom", ""}});
  PlayCollect(hadX2);
}

void MultiplierPopUp::PlayCollect(bool hasX2) {
  cancelButton->GetNode().SetActive(false);
  tutorialHand->SetActive(false);
  PlayThenHide(*this, *screenCloseAnimation, "Close");

  // The button is hidden while the feature is off.
  meta::FoundRewardTarget found = RewardTargetHelper::TryGetTarget(RewardTargetType::X2Button);
  // The picture goes to the button only if x2 was already held and the button is there to take it.
  // In all other cases it goes to the gage.
  if (!hasX2 || !found.target) found = RewardTargetHelper::TryGetTarget(RewardTargetType::MultiplierGage);
  flight.goingTo = found.rect;
  const auto running = meta::CurvedCollect2Manager::Play(flight);
  flight.startingFrom->SetActive(false);
  // Subscribed for good and not for the screen's life, as the screen may close before the flight
  // ends and the seconds must still be released.
  running->OnForceDestroy.Subscribe(kForever, [hasX2] { MultiplierManager::ReduceX2Delay(!hasX2); });
  // The completion is moved out of the screen, so closing it cannot complete the flow early. It
  // runs when the picture lands.
  running->OnSequenceComplete.Subscribe(kForever, [hasX2, found, done = std::exchange(OnComplete, nullptr)] {
    HitGage(found);
    MultiplierManager::ReduceX2Delay(!hasX2);
    Invoke(done);
  });
}

void MultiplierIntroScreen::OnContinueClick() {
  // The exchange returns the old value: false on the first tap, which goes on, and true on later
  // ones, which stop here.
  if (std::exchange(_isCollected, true)) return;
  flight.goingTo = RewardTargetHelper::TryGetTarget(RewardTargetType::X2Button).rect;
  // Only this flight reports its arrival. The second one below has no listener, so OnArrived runs
  // once.
  meta::CurvedCollect2Manager::Play(flight)->OnSequenceComplete.Subscribe(this, [this] { OnArrived(); });
  // A second one strays differently, and reads as the first one's trail.
  meta::CurvedCollect2Manager::Play(flight);
  flight.startingFrom->SetActive(false);
  PlayThenHide(*this, *disappearAnimation, "MultiplierIntroScreenDisappear");
}

void MultiplierIntroScreen::OnArrived() {
  // The cast gives null when the hub returns no button or one of another class, and the pop-up
  // still has to follow.
  auto* button = dynamic_cast<X2MultiplierButton*>(VanuFeatureHubHelper::GetSagaButton(VanuFeature::X2Multiplier));
  if (button) button->PlayAppearAnimation();
  CallAfter(this, kAwaitAfterCollectHit, [this, button] {
    if (button) button->OnCollectEnd();
    // Passes the intro's completion on, so the flow waits until the pop-up is done.
    MultiplierPopUp::Show(ScreenOpenType::Flow, std::exchange(OnComplete, nullptr));
  });
}

void MultiplierFlowItem::Process(Action onComplete) {
  // The queue gets a copy of the action, since it is still needed here when no token waits.
  if (!_afterWin || !MultiplierManager::CollectibleExists(onComplete)) Invoke(onComplete);
}

void MultiplierIntroFlowItem::Process(Action onComplete) {
  // The base step gets an empty action, so the real one is left for the lines below to invoke or
  // hand on.
  BaseVanuFeatureFlowItem::Process({});
  if (!_feature->IsFeatureEnabled() || !MultiplierManager::ShouldShowIntro()) return Invoke(onComplete);
  ScreenManager::ShowScreen(ScreenType::MultiplierIntroScreen, std::move(onComplete));
}

bool MultiplierIntroFlowItemAfterSegmentation::ShouldProcess(bool /*isAfterWin*/) {
  return MultiplierManager::IsMultiplierGageOpen(false) && !MultiplierManager::IsX2Active();
}

void MultiplierIntroFlowItemAfterSegmentation::Process(Action onComplete) {
  // The level test holds at 17, 23, 29 and so on. It also holds below 17 in steps of six, as (11 -
  // 17) % 6 is 0, so there the x2 open level sets the lower bound.
  const bool isDue = ConfigSystem::GetBool(ConfigKey::X2AndLevelRaceAutoPopUpEnabled) && _afterWin &&
                     MultiplierManager::IsX2MultiplierButtonOpen() &&
                     (LevelHelper::GetLevelIndex() - kAutoOfferLevel) % kAutoOfferInterval == 0 &&
                     (_isFinal || !MultiplierManager::IsX2Active());
  isDue ? MultiplierPopUp::Show(ScreenOpenType::Flow, std::move(onComplete)) : Invoke(onComplete);
}

}  // namespace belay::live_events
