/*
 * Takes the player from the intro through the board to the end screen and the prize chest. Joining
 * stores the race before the board opens, and the end screen settles it: prize, end event, then
 * reset. The flow's completion action is handed from screen to screen, so that it runs when the
 * last one is left.
 */
#include "competitions/level_race/level_race_screens.h"

#include "analytics/analytics_manager.h"
#include "competitions/level_race/level_race_helper.h"
#include "economy/ads/ad_manager_adapter.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "meta/presentation/sprite_library_helper.h"
#include "ui_kit/widgets.h"

namespace belay::competitions {
namespace {

constexpr const auto& kEnterCount = LevelRaceHelper::PersistedTypes::LevelRaceEnterCount;

void CloseOn(VanuButton& button, OnCompleteScreen& screen) {
  button.AddListener(screen, [&screen] {
    screen.TriggerOnComplete();
    screen.HideScreen();
  });
}

// Empty for the kinds that a chest does not show.
std::string ChestAmountText(const RewardData& reward) {
  using enum InventoryItemType;
  constexpr InventoryItemType kCounted[] = {Booster1, Booster2, Booster3, Booster4, PreBooster1, PreBooster2};
  if (reward.Type == Currency1) return std::to_string(reward.Amount);
  return std::ranges::count(kCounted, reward.Type) > 0 ? fmt::format("x{}", reward.Amount) : "";
}

// What joining is, with or without the intro on show.
void Enter() {
  // Participate comes first because the event reads the new race's id and start time from the
  // record.
  LevelRaceHelper::Participate();
  PersistenceManager::Set(kEnterCount, PersistenceManager::Get(kEnterCount) + 1);
  AnalyticsManager::SendEvent("level_race", LevelRaceHelper::GetEvtParameters(false));
}

}  // namespace

void LevelRaceIntroScreen::PrepareOnce() {
  adButton->AddListener(this, [this] { OnAdButtonClicked(); });
  freeButton->AddListener(this, [this] { Join(); });
  CloseOn(*closeButton, *this);
  screenLockText->SetText(fmt::format("Level Race will unlock at Level {}!", LevelRaceHelper::OpenLevel()));
}

void LevelRaceIntroScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  const bool isLocked = !LevelRaceHelper::IsEntryLevelPassed();
  // The first entry ever is free and later ones go through an ad. When locked, neither button
  // shows.
  const bool isFree = PersistenceManager::Get(kEnterCount) <= 0;
  levelLockPanel->SetActive(isLocked);
  freeButton->GetNode().SetActive(!isLocked && isFree);
  adButton->GetNode().SetActive(!isLocked && !isFree);
  descriptionText->SetText(fmt::format("Join the Level Race! Beat {} levels before others to win the epic prize.",
                                       LevelRaceHelper::GetLevelGoal()));
}

void LevelRaceIntroScreen::OnAdButtonClicked() {
  // The number of the entry about to be made: with 2 stored, the caller is told "3".
  const economy::AdCallerInfo caller{"level_race", std::to_string(PersistenceManager::Get(kEnterCount) + 1)};
  // The handle is checked when the ad reports back, as the screen may be gone by then.
  economy::AdManagerAdapter::ShowRewardedAd(caller, [self = Handle<LevelRaceIntroScreen>(this)](auto result) {
    if (result == economy::AdShowResult::Failed) return;
    // A skip ticket is spent as it starts to tear, and the intro can be left before the tear ends: the entry it
    // paid for stands, only the board is not brought up.
    if (self && self->isScreenActive) return self->Join();
    Enter();
  });
}

void LevelRaceIntroScreen::Join() {
  Enter();
  HideScreen();
  // The board opens after Enter, so it ranks the new race. The exchange passes the completion on
  // and leaves the intro without one, so it cannot run twice.
  ScreenManager::ShowScreen(ScreenType::LevelRaceLeaderboardScreen, std::exchange(OnComplete, nullptr));
}

void LevelRaceLeaderboardScreen::PrepareOnce() {
  CloseOn(*backButton, *this);
  CloseOn(*continueButton, *this);
}

void LevelRaceLeaderboardScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  PrepareStandings(Items);
  descriptionText->SetText(
      fmt::format("Beat {} levels before others to win the epic prize!", LevelRaceHelper::GetLevelGoal()));
}

void LevelRaceLeaderboardEndScreen::PrepareOnce() {
  successContinueButton->AddListener(this, [this] { OnContinueClicked(); });
  fullScreenSuccessContinueButton->AddListener(this, [this] { CloseSuccessPanel(); });
}

void LevelRaceLeaderboardEndScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  PrepareStandings(Items);
  // Kept for the texts, the winner image and the prize, so all of them agree on one place.
  _userOrder = LevelRaceHelper::GetUserRank();
  const bool hasPrize = _userOrder < LevelRaceHelper::kRewardedPlaces;
  endText->SetText(LevelRaceHelper::GetPlaceText(_userOrder));
  continueText->SetText(hasPrize ? "CLAIM" : "CONTINUE");
  // With a prize the button stays off until the panel's tap text has faded in, after 1.5 + 0.5 = 2
  // seconds.
  successContinueButton->SetInteractable(!hasPrize);
  successPanel->SetActive(hasPrize);
  if (hasPrize) ShowSuccessPanel();
}

void LevelRaceLeaderboardEndScreen::ShowSuccessPanel() {
  AudioManager::PlayAudio(AudioType::LevelRaceWin);
  // CloseSuccessPanel fades this to 0, so it is restored for the next showing.
  successPanel->alpha = 1;
  successText->SetText(LevelRaceHelper::GetPlaceText(_userOrder));
  fullScreenSuccessContinueButton->SetInteractable(true);
  // Leaves one image on, the one whose index is the player's place.
  for (int place = 0; const Handle<Node>& image : successPanelWinnerImages) image->SetActive(place++ == _userOrder);
  successTaptoContinueText->alpha = 0;
  TweenAlpha(*successTaptoContinueText, 1, 0.5f).SetDelay(1.5f).OnComplete([this] {
    successContinueButton->SetInteractable(true);
  });
}

void LevelRaceLeaderboardEndScreen::CloseSuccessPanel() {
  AudioManager::StopAudio(AudioType::LevelRaceWin);
  fullScreenSuccessContinueButton->SetInteractable(false);
  TweenAlpha(*successPanel, 0, 0.5f).OnComplete([this] { successPanel->SetActive(false); });
}

void LevelRaceLeaderboardEndScreen::OnContinueClicked() {
  if (_userOrder < LevelRaceHelper::kRewardedPlaces) {
    LevelRaceClaimScreenParameters claim;
    claim.order = _userOrder;
    claim.rewards = LevelRaceHelper::GetRewardsForRank(_userOrder);
    // The claim screen now owns the completion and runs it when the player continues.
    claim.onComplete = std::exchange(OnComplete, nullptr);
    // Added before the chest opens, so the prize does not depend on the animation running to its
    // end.
    InventoryHelper::AddInventoryItems(claim.rewards, "level_race", "", true);
    ScreenManager::ShowScreen(ScreenType::LevelRaceClaimScreen, claim);
  } else {
    TriggerOnComplete();
  }
  // Must come before EndRace, which clears the record the event reads. The claim screen gets place
  // and rewards as parameters and so does not need the record.
  AnalyticsManager::SendEvent("level_race", LevelRaceHelper::GetEvtParameters(true));
  LevelRaceHelper::EndRace();
  HideScreen();
}

void LevelRaceClaimChest::Prepare(std::vector<RewardData> rewards) {
  _rewards = std::move(rewards);
  for (size_t slot = 0; slot < rewardTexts.size(); ++slot) {
    // A slot without a reward, or with a kind that has no amount text, is hidden.
    const std::string amount = slot < _rewards.size() ? ChestAmountText(_rewards[slot]) : "";
    Node& item = ui_kit::PlateOf(*rewardTexts[slot]);
    item.SetActive(!amount.empty());
    if (amount.empty()) continue;
    rewardTexts[slot]->SetText(amount);
    item.Find("Icon")->Get<Image>()->SetSprite(meta::SpriteLibraryHelper::GetSprite(_rewards[slot].Type));
  }
}

void LevelRaceClaimChest::Play(Action onEnd) {
  // Stored before the animation starts, as OnClaimEnd will need it.
  _onClaimEnd = std::move(onEnd);
  animator->Play(kOpenState);
}

void LevelRaceClaimChest::PlaySound() { AudioManager::PlayAudio(AudioType::DailyRewardClaim); }

void LevelRaceClaimChest::OnClaimEnd() {
  // Goes through all rewards, including those that have no slot or text in the chest.
  for (const RewardData& reward : _rewards) InventoryHelper::ReduceDelayed(reward.Type, reward.Amount);
  InvokeOnce(_onClaimEnd);
}

void LevelRaceClaimScreen::PrepareOnce() {
  continueButton->AddListener(this, [this] {
    InvokeOnce(_onComplete);
    HideScreen();
  });
}

void LevelRaceClaimScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& claim = ParametersAs<LevelRaceClaimScreenParameters>(parameters);
  _onComplete = claim.onComplete;
  // Hidden until the chest has opened, so the player cannot continue before the delayed amounts
  // are settled.
  continueButton->GetNode().SetActive(false);
  endText->SetText(LevelRaceHelper::GetPlaceText(claim.order));
  for (const auto& chest : chests) chest->GetNode().SetActive(false);

  // There is one chest for each prize place, indexed like the rank rewards; the others stay
  // hidden.
  LevelRaceClaimChest& chest = *chests.at(claim.order);
  chest.GetNode().SetActive(true);
  chest.Prepare(claim.rewards);
  chest.Play([this] {
    Node& button = continueButton->GetNode();
    button.SetActive(true);
    // Starts transparent so that the button fades in over 0.3 seconds.
    button.alpha = 0;
    TweenAlpha(button, 1, 0.3f);
  });
}

void LevelRaceClaimScreen::HideScreen(const std::string& source) {
  BaseScreen::HideScreen(source);
  // Placed in the override rather than in the button's listener, so the sounds also stop when
  // something else hides the screen.
  AudioManager::StopAllAudio(AudioManager::AudioPlayType::Audio, AudioManager::AudioLifetime::Saga);
}

}  // namespace belay::competitions
