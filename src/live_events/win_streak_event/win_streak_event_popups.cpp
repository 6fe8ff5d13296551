/*
 * Leads the player from the offer of a run into the run itself, and later presents the payout of a
 * pot. The intro checks whether the event is open and whether an ad is due, starts the run and
 * passes on to the start screen, which counts in the participants and then opens the ladder. One
 * completion callback travels along this chain: a screen moves it out as it opens the next, so the
 * one left behind can't call it again. The reward popup stands apart and is opened by the ladder
 * screen after a win.
 */
#include "live_events/win_streak_event/win_streak_event_popups.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "framework/audio/audio_manager.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"

namespace belay::live_events {
namespace {

using Helper = WinStreakEventHelper;

constexpr float kStartDelay = 0.4f;
constexpr float kInputBlockDuration = 1;

bool NeedsAd() { return ConfigSystem::GetBool(ConfigKey::RewardedWSBEnabled); }

}  // namespace

void ShowWinStreakEventIntro(EventStage stage, std::string source, Action onComplete) {
  WinStreakEventIntroScreenParameters parameters;
  parameters.source = std::move(source);
  parameters.onComplete = std::move(onComplete);
  ScreenManager::ShowScreen(InStage(ScreenType::WinStreakEventIntroScreen, stage), parameters);
}

void WinStreakEventIntroScreen::PrepareOnce() {
  exitButton->AddListener(this, [this] {
    InvokeOnce(_onFlowComplete);
    HideScreen();
  });
  startButton->AddListener(this, [this] { StartButtonClick(); });
  rewardedButton->AddListener(this, [this] { StartButtonClick(); });
}

void WinStreakEventIntroScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& intro = ParametersAs<WinStreakEventIntroScreenParameters>(parameters);
  _source = intro.source;
  _onFlowComplete = intro.onComplete;
  Helper::IsFailedForFlow = false;

  // The lock panel and the two buttons exclude each other: a closed event shows the panel alone,
  // an open one shows the rewarded button if an ad is due and the plain button if not.
  lockPanel->SetActive(!Helper::IsOpen());
  introText->SetText(fmt::format("{} will unlock at Level {}!", Helper::kName, Helper::OpenLevel));
  rewardedButton->GetNode().SetActive(Helper::IsOpen() && NeedsAd());
  startButton->GetNode().SetActive(Helper::IsOpen() && !NeedsAd());

  const EventData& data = Helper::GetEventData(eventStage);
  descriptionText->SetText(fmt::format("Win {} levels in a row to share the Grand Prize!", data.StepCount));
  // The grand prize is the last entry of the reward list; an empty list shows 0.
  prizeText->SetText(std::to_string(data.RewardInfo.empty() ? 0 : data.RewardInfo.back().RewardData.Amount));
}

// Both start buttons land here. The config is read again at the click, so its value at that moment
// decides about the ad, not the button that was pressed.
void WinStreakEventIntroScreen::StartButtonClick() {
  if (!NeedsAd()) return StartRun();
  // A Night intro with the source "menu" reports itself as "win_streak_event_2_menu", a Day one as
  // "win_streak_event_1_menu".
  const economy::AdCallerInfo caller{
      fmt::format("win_streak_event_{}_{}", eventStage == EventStage::Night ? 2 : 1, _source), ""};
  // The result can arrive after the intro is gone, so the callback holds a handle it can test and
  // its own copy of the source instead of relying on this.
  economy::AdManagerAdapter::ShowRewardedAd(
      caller, [self = Handle<WinStreakEventIntroScreen>(this), source = _source](auto result) {
        // A failed ad starts nothing and leaves the intro as it is, so the player can press again.
        // Any other result counts as paid.
        if (result == economy::AdShowResult::Failed) return;
        // The intro can be left while a skip ticket tears: the run it paid for starts all the same, out of sight.
        if (self && self->isScreenActive) return self->StartRun();
        Helper::StartEvent(source);
      });
}

// The event must be started first: the start screen takes its bots from the persisted run, and the
// stage is asked for anew afterwards.
void WinStreakEventIntroScreen::StartRun() {
  Helper::StartEvent(_source);
  // Midnight may have passed since the Night intro opened, and then this is a Day run.
  ScreenManager::ShowScreen(InStage(ScreenType::WinStreakEventStartScreen, Helper::GetEventStage()),
                            std::exchange(_onFlowComplete, nullptr));
  HideScreen();
}

void WinStreakEventStartScreen::PrepareOnce() {
  startButton->AddListener(this, [this] { StartButtonClick(); });
}

void WinStreakEventStartScreen::Prepare(const BaseScreenParameters& parameters) {
  OnCompleteScreen::Prepare(parameters);
  // Stays off until the bubble animation reports its end, so the ladder can't be opened before the
  // count is over.
  startButton->SetInteractable(false);
  CallAfter(WhileEnabled(), kStartDelay, [this] { StartBubble(); });
}

void WinStreakEventStartScreen::StartBubble() {
  std::vector<int> iconIds;
  std::vector<int> frameIds;
  for (const BotInfo& bot : Helper::GetPersistedData().Bots()) {
    // Checked before adding, so there is never an icon without a bubble. The full participant
    // count is passed separately and may be far higher than the number of icons.
    if (std::ssize(iconIds) == profilesBubble->GetBubblesCount()) break;
    iconIds.push_back(bot.IconId);
    frameIds.push_back(bot.FrameId);
  }
  profilesBubble->StartBubble(iconIds, frameIds, Helper::GetEventData().ParticipantCount,
                              [this] { startButton->SetInteractable(true); });
}

void WinStreakEventStartScreen::StartButtonClick() {
  HideScreen();
  WinStreakEventScreenParameters parameters;
  // Makes the ladder screen build its rows afresh and scroll from the grand prize down to the
  // foot.
  parameters.isFirstOpen = true;
  parameters.onComplete = std::exchange(OnComplete, nullptr);
  ScreenManager::ShowScreen(InStage(ScreenType::WinStreakEventScreen, eventStage), parameters);
}

void WinStreakEventRewardScreen::PrepareOnce() {
  claimButton->AddListener(this, [this] {
    // Switched off before anything else, so a second tap while the popup closes can't claim again.
    // Prepare turns it back on for the next showing.
    claimButton->SetInteractable(false);
    InvokeOnce(_onComplete);
    HideScreen();
  });
}

void WinStreakEventRewardScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& show = ParametersAs<WinStreakEventRewardScreenParameters>(parameters);
  const WinStreakRewardData& pot = show.rewardData;
  _onComplete = show.onComplete;

  const bool isBig = pot.rewardType == WinStreakEventRewardType::Big;
  bigReward->SetActive(isBig);
  halfReward->SetActive(!isBig);
  winnerText->SetText(
      fmt::format("You're sharing the {} Prize with {} winners!", isBig ? "Grand" : "Halfway", pot.WinnerCount()));
  // The exchange reads the coins still held back from display and zeroes them in one step, so a
  // second showing of the popup takes off nothing more.
  InventoryHelper::ReduceDelayed(InventoryItemType::Currency1, std::exchange(Helper::UnshownRewardCoins, 0));
  rewardAmountText->SetText(std::to_string(pot.Share()));

  userAvatarVisual->SetUserVisuals();
  // With five avatars and three bots, slots 0 to 2 are filled and 3 and 4 hidden. Bots beyond the
  // last slot get no avatar, though the winner text still goes by WinnerCount.
  for (size_t slot = 0; slot < botAvatars.size(); ++slot) {
    const bool isFilled = slot < pot.ParticipantBots.size();
    botAvatars[slot]->GetNode().SetActive(isFilled);
    if (isFilled) botAvatars[slot]->SetBotVisuals(pot.ParticipantBots[slot].IconId, pot.ParticipantBots[slot].FrameId);
  }

  AudioManager::PlayAudio(isBig ? AudioType::WinStreakEventBigWin : AudioType::WinStreakEventSmallWin);
  claimButton->SetInteractable(false);
  // The claim button stays locked for a moment, so a tap carried over from the ladder can't
  // dismiss the popup unread.
  CallAfter(this, kInputBlockDuration, [this] { claimButton->SetInteractable(true); });
}

}  // namespace belay::live_events
