/*
 * Runs the ladder screen in one of three modes: a plain look at the run, a win or a loss. Prepare
 * picks the mode, builds the rows and balloons and sets the scroll position. In plain mode the
 * player scrolls and leaves by a button; after a win or a loss those controls are off, and a
 * delayed animation plays and then leads onward by itself. BuildLadder sets _winCount and _items,
 * which the scroll position and the win animation index, so it has to come before both.
 */
#include "live_events/win_streak_event/win_streak_event_screen.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/lives/life_screen_parameters.h"
#include "economy/lives/life_system_helper.h"
#include "engine/core/random.h"
#include "engine/platform/display.h"
#include "framework/audio/audio_manager.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/time/date_time_utils.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"

namespace belay::live_events {
namespace {

using economy::AdManagerAdapter;
using Helper = WinStreakEventHelper;

constexpr float kItemWidth = 100;
constexpr float kItemWidthWithOffset = 150;
constexpr float kLeftOffset = 300;
constexpr float kReferenceHeight = 2668;
// Room for the grand prize above the last step.
constexpr float kLadderTopMargin = 860;
// Room for the button below the crowd at the foot.
constexpr float kLadderBottomMargin = 390;
constexpr size_t kMostBotsShown = 25;

constexpr float kResultAnimationDelay = 0.6f;
constexpr float kHideScreenDelayWin = 2.4f;
constexpr float kHideScreenDelayLose = 2.6f;
constexpr float kLoseSoundDelay = 0.9f;

// The offset that shows the foot of the ladder.
float LastOffset(int stepCount) { return std::max(static_cast<float>(stepCount - 3) * kStepHeight + 18.335f, 0.0f); }

// The menu is loaded from the ad's callback whatever the result, so a failed ad doesn't strand the
// player here.
void LeaveForMenu() {
  AdManagerAdapter::ShowInterstitialAd(
      {"home", ""}, [](economy::AdShowResult) { SceneHandler::LoadScene(SceneType::Menu, "WSE Inter Show"); });
}

// What the level-fail screen would have done next.
void OfferNextTry() {
  using economy::LifeScreenParameters;
  // Lives come first, since without one there is no next try to pick boosters for. If neither
  // condition holds, nothing is shown.
  if (economy::LifeSystemHelper::IsLifeSystemActive() && !economy::LifeSystemHelper::CanEnterGameplay()) {
    ScreenManager::ShowScreen(ScreenType::LifeScreen, LifeScreenParameters(LifeScreenParameters::kFailRetry));
  } else if (ConfigSystem::GetBool(ConfigKey::PreBoosterEnabled)) {
    ScreenManager::ShowScreen(ScreenType::PreBoosterScreen);
  }
}

}  // namespace

void WinStreakEventScreen::PrepareOnce() {
  exitButton->AddListener(this, [this] { ExitButtonClick(); });
  tapToContinueButton->AddListener(this, [this] { ExitButtonClick(); });
  Helper::RegisterTimeTracker(this, [this](int seconds) {
    timerText->SetText(DateTimeUtils::GetSecondsString(seconds));
    completedTimerText->SetText(timerText->GetText());
  });
  UpdateLayoutForBanner();
  // The button's offset depends on the banner, so it is worked out again when this event reports a
  // change.
  AdManagerAdapter::OnNoAdSuccess.Subscribe(this, [this] { UpdateLayoutForBanner(); });
}

void WinStreakEventScreen::UpdateLayoutForBanner() {
  tapToContinueButton->GetNode().offset.y = AdManagerAdapter::GetBannerAdOffset();
}

void WinStreakEventScreen::Prepare(const BaseScreenParameters& parameters) {
  BaseScreen::Prepare(parameters);
  const auto& show = ParametersAs<WinStreakEventScreenParameters>(parameters);
  const bool isWin = show.openType == WinStreakEventScreenOpenType::Win;
  const bool isLose = show.openType == WinStreakEventScreenOpenType::Lose;
  // Whatever is neither a win nor a loss counts as a plain look.
  const bool isNormal = !isWin && !isLose;
  exitButton->GetNode().SetActive(isNormal);
  tapToContinueButton->GetNode().SetActive(isNormal);
  // Kept for the exit buttons, which are active in this mode alone. A win gets its callback
  // through the delayed animation instead.
  if (isNormal) _onFlowComplete = show.onComplete;

  // Tested in plain mode only, so the win that completes the event still has its ladder to play
  // on.
  const bool isCompleted = isNormal && Helper::IsEventCompleted(eventStage);
  scroll->GetNode().SetActive(!isCompleted);
  for (const CloudLayer& layer : clouds) layer.node->SetActive(layer.showsWhenCompleted || !isCompleted);
  if (show.isFirstOpen || _items.empty()) BuildLadder(isWin, isLose);
  SetInitialPosition(show.isFirstOpen, isNormal);
  participantCount->Prepare(!isNormal);
  stageCount->Prepare(isWin);
  UpdateEventTexts(isCompleted, isLose);
  if (isNormal) return;

  Helper::ShouldShowInGameAnimationAfterDataSetConsumable = false;
  // Captures the parameters by value, as the reference taken above need not outlive this call.
  CallAfter(this, kResultAnimationDelay, [this, show, isWin] {
    isWin ? PlayWinAnimation(show.onComplete) : PlayLoseAnimation(show.sceneAfterEnd);
    participantCount->PlayAnimation();
    stageCount->PlayAnimation(isWin);
  });
}

// Shows exactly one of the three. Prepare passes isCompleted as the first argument, so during a
// win animation both flags are false and the running counters stay visible.
void WinStreakEventScreen::UpdateEventTexts(bool isWin, bool isLose) {
  eventCompleteText->SetActive(isWin);
  eventFailedText->SetActive(isLose);
  eventActivatedText->SetActive(!isWin && !isLose);
}

void WinStreakEventScreen::BuildLadder(bool isWin, bool isLose) {
  const int stepCount = std::max(Helper::GetEventData().StepCount, 0);
  // The clamp keeps _items[_winCount] within the ladder, whatever was saved. The max above it
  // keeps the clamp's bounds in order.
  _winCount = std::clamp(Helper::GetPersistedData().WinCount, 0, stepCount);
  // Heights run downwards from the top of the content: on a ladder of 7 the last step lies at -860
  // and step 5 two step heights below that.
  const auto lineOf = [&](int step) { return -kLadderTopMargin - static_cast<float>(stepCount - step) * kStepHeight; };

  itemParent->DestroyChildren();
  // One row more than there are steps, as row 0 is the start.
  _items.assign(stepCount + 1, nullptr);
  // Built from the top down, so a lower row is drawn over the one above it.
  for (int step = stepCount; step >= 0; --step) {
    _items[step] = AddLadderRow(*itemParent, eventStage);
    _items[step]->GetNode().position.y = lineOf(step);
    _items[step]->Prepare(step, _winCount, isWin, isLose);
  }
  // A badge that waits at the foot of its row must cover the row below.
  if (isWin || isLose) _items[std::min(_winCount + (isLose ? 1 : 0), stepCount)]->GetNode().BringToFront();
  ground->position.y = lineOf(0);
  // Tall enough for both needs: scrolling as far as the foot, and keeping the crowd there clear of
  // the button and the banner.
  scroll->Content().sizeDelta.y = std::max(scroll->GetNode().Size().y + LastOffset(stepCount),
                                           kLadderBottomMargin + AdManagerAdapter::GetBannerAdOffset() - lineOf(0));

  // After a win the count is already up, so the balloons start one step lower and rise to it: with
  // a count of 3 they begin at step 2.
  InstantiateCharacters(lineOf(_winCount) - (isWin ? kStepHeight : 0) - 25, isWin || isLose);
  if (!isWin && !isLose) tapToContinueButtonAnimator->Play(_winCount == 0 ? "ShowDelayed" : "ShowInstantly");
}

// An empty bot stands for the player.
WinStreakEventCharacter& WinStreakEventScreen::AddCharacter(Vec2 position, std::optional<BotInfo> bot) {
  WinStreakEventCharacter& character = AddBalloonCharacter(*characterParent);
  character.GetNode().At(kTopLeft, position.x, position.y);
  character.Prepare(bot);
  return character;
}

// Places the bots row by row and then the player, left of them. Bots are taken from the end of the
// list while the back row is filled first, so the dropped ones, which head the list, come out in
// front, where their fall can be seen.
void WinStreakEventScreen::InstantiateCharacters(float lineY, bool withDropped) {
  characterParent->DestroyChildren();
  _bots.clear();
  std::vector<BotInfo> waiting = withDropped ? Helper::LastDroppedBots : std::vector<BotInfo>();
  const std::span<const BotInfo> remaining = Helper::GetPersistedData().Bots();
  // The cap applies to the remaining bots only: 10 dropped and 40 remaining make 35 balloons.
  waiting.insert(waiting.end(), remaining.begin(), remaining.begin() + std::min(remaining.size(), kMostBotsShown));

  // Converts the display's width to layout units. At 750 by 1334 that is 1500, less 300 and 50
  // leaves 1150, which gives 7 balloons a row.
  const float width = kReferenceHeight / Display::Size().y * Display::Size().x - kLeftOffset - kItemWidth / 2;
  const int perRow = std::max(static_cast<int>(width / kItemWidthWithOffset), 1);
  float startX = kLeftOffset;
  // From the back row, which takes the remainder.
  while (!waiting.empty()) {
    // With 16 waiting and 7 a row, this yields row 2 with 2 balloons, then row 1 with 7, then row
    // 0 with 7.
    const int row = (static_cast<int>(waiting.size()) - 1) / perRow;
    const int count = static_cast<int>(waiting.size()) - row * perRow;
    // A staggered row ends where the others do, with its last balloon inside the display.
    const float spacing = (width - (startX - kLeftOffset) - kItemWidth / 2) / static_cast<float>(count);
    const float depth = static_cast<float>(row);
    for (int i = 0; i < count; ++i) {
      // Moves a balloon by up to half the free gap either way, so neighbours don't overlap while
      // spacing exceeds the item width. A spacing of 157 allows about 28.
      const float jitter = Random::Cosmetic().Range(-0.5f, 0.5f) * (spacing - kItemWidth);
      const float x = startX + spacing * (static_cast<float>(i) + 0.5f) + jitter;
      _bots.push_back(AddCharacter({x, lineY}, waiting.back()));
      waiting.pop_back();
      // Those further back peek over the ones in front.
      _bots.back()->GetNode().Scaled(1 - 0.03f * depth).offset.y = 16 * depth;
    }
    // Sets the start of the next row, not this one: after row 2, row 1 begins 75 further right,
    // and after row 1, row 0 is back at the left edge.
    startX = kLeftOffset + (row % 2 == 0 ? kItemWidthWithOffset / 2 : 0);
  }
  _player = AddCharacter({kLeftOffset - kItemWidth / 2, lineY}, std::nullopt);
  _player->GetNode().Scaled(1.3f);
}

void WinStreakEventScreen::SetInitialPosition(bool isFirstOpen, bool canScroll) {
  scroll->draggable = canScroll;
  if (isFirstOpen) {
    scroll->SetOffset(0);
    scroll->ScrollTo(scroll->MaxOffset(), 1.4f, Ease::InOutCubic).SetDelay(0.7f);
  } else {
    // Puts the player's step two and a half rows below the top of the view.
    scroll->SetOffset(-_items[_winCount]->GetNode().position.y + kStepHeight / 2 - 3 * kStepHeight);
  }
}

void WinStreakEventScreen::OnLateUpdate() {
  // The distance above the foot, where the clouds are at rest. At 1000 above it, a layer of speed
  // 0.35 sits 350 lower, so it seems further away than the ladder.
  const float height = scroll->MaxOffset() - scroll->Offset();
  for (const CloudLayer& layer : clouds) layer.node->offset.y = -height * layer.speed;
}

void WinStreakEventScreen::PlayWinAnimation(Action onComplete) {
  _items[_winCount]->PlayRiseAnimation();
  _player->PlayWinAnimation();
  PlayBotAnimations();
  CallAfter(this, kHideScreenDelayWin, [this, onComplete] {
    // Without a pot the flow continues at once. With one, the callback goes to the reward popup
    // and runs when the player claims.
    if (!Helper::IsStepHasReward(_winCount)) return Invoke(onComplete);
    HideScreen();
    WinStreakEventRewardScreenParameters reward;
    reward.rewardData = Helper::GetWinStreakEventReward();
    reward.onComplete = onComplete;
    ScreenManager::ShowScreen(InStage(ScreenType::WinStreakEventRewardScreen, eventStage), reward);
  });
}

void WinStreakEventScreen::PlayBotAnimations() {
  for (const auto& bot : _bots) {
    // The crowd mixes dropped and remaining bots, so they are told apart by Id. The player isn't
    // in _bots, which is why each entry has bot info to read.
    const bool isDropped = std::ranges::count(Helper::LastDroppedBots, bot->GetBotInfo()->Id, &BotInfo::Id) > 0;
    isDropped ? bot->PlayLoseAnimation() : bot->PlayWinAnimation();
  }
}

// Both delays count from this call, so the sound comes during the fall and the exit after it. The
// bots don't move on a loss.
void WinStreakEventScreen::PlayLoseAnimation(SceneType sceneAfterEnd) {
  _player->PlayLoseAnimationForPlayerFail();
  CallAfter(this, kLoseSoundDelay, [] { AudioManager::PlayAudio(AudioType::WinStreakEventSadFail); });
  CallAfter(this, kHideScreenDelayLose, [this, sceneAfterEnd] {
    if (sceneAfterEnd == SceneType::Menu) return LeaveForMenu();
    HideScreen();
    OfferNextTry();
  });
}

void WinStreakEventScreen::ExitButtonClick() {
  InvokeOnce(_onFlowComplete);
  HideScreen();
}

}  // namespace belay::live_events
