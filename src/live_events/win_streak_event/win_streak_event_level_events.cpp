// How won and lost levels move a run on.
#include "analytics/analytics_manager.h"
#include "competitions/ui/success/success_screen_banner.h"
#include "config/config_system.h"
#include "economy/endgame/fail_warning_helper.h"
#include "engine/core/strings.h"
#include "framework/engagement/in_game_app_kill_checker.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/progress/current_level.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/win_streak_event/persisted_types.h"
#include "live_events/win_streak_event/screen_parameters.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"
#include "live_events/win_streak_event/win_streak_event_views.h"
#include "meta/flow/dynamic_flow_system.h"

namespace belay::live_events {
namespace {

using gameplay::LevelHelper;
using gameplay::LevelType;
using Helper = WinStreakEventHelper;

constexpr int kBannerPriority = 0;
// Used at WinCount 2, a continue sets the target to 7, so the drops of wins 3 to 7 are adjusted.
constexpr int kStepsAdjustedByContinue = 5;

// By name or by number.
std::optional<LevelType> LevelTypeIn(const Parameters& parameters) {
  const std::optional<std::string> text = GameParameters::LevelType.Get(parameters);
  if (!text) return std::nullopt;
  const std::optional<int> number = ParseInt(*text);
  // A number is cast without a range check; CalculateBotsDrop meets unknown types with its default
  // ratio.
  return number ? static_cast<LevelType>(*number) : ParseEnum<LevelType>(*text);
}

void SendWinEvent(const Helper::BotsDrop& drop) {
  const WinStreakPersistedData& run = Helper::GetPersistedData();
  AnalyticsManager::SendEvent(
      "win_streak_event",
      {{"level_attempt_uuid", LevelHelper::GetAttemptId()},
       {"level_type", gameplay::CurrentLevelType()},
       {"ws_stage", std::to_string(run.WinCount)},
       {"ws_user_count", std::to_string(run.RemainingCount())},
       {"prev_ws_user_count", std::to_string(run.RemainingCount() + std::ssize(Helper::LastDroppedBots))},
       {"overall_ws_no", std::to_string(run.Id)},
       {"daily_ws_no", std::to_string(PersistenceManager::Get(win_streak_event::PersistedTypes::DailyJoinCount))},
       {"pass_rate", FormatFixed(drop.passRate, 2)},
       {"is_ego_used", drop.isAdjusted ? "1" : "0"},
       {"pass_rate_adjusted", FormatFixed(drop.adjustedPassRate, 2)},
       {"start_source", run.StartSource}});
}

void OnLevelSuccessGather(Parameters& parameters) {
  // The second check lets in a run that is already over but still has an animation to show.
  if (!Helper::IsParticipated() && !Helper::ShouldShowWinAnimation()) return;
  competitions::OfferSuccessBanner(parameters, "banner_win_streak_event",
                                   {kBannerPriority, WinStreakEventBannerBuilder(Helper::GetEventStage())});
}

void OnLevelSuccessDistribute(const Parameters& parameters) {
  const bool isSkip = GameParameters::CompleteType.Get(parameters) == GameEndType::Skip;
  const bool isHeld =
      meta::DynamicFlowSystem::GetStatus(meta::DynamicFlowEvent::WinStreak) == meta::EventFlowHoldStatus::BeingHold;
  const std::optional<LevelType> levelType = LevelTypeIn(parameters);
  // A skipped level, a held flow or an unreadable level type leaves the run as it was: neither a
  // win nor a loss.
  if (isSkip || isHeld || !Helper::IsParticipated() || !levelType) return;

  WinStreakPersistedData run = Helper::GetPersistedData();
  const int step = ++run.WinCount;
  // Saved before the drop, because CalculateBotsDrop reads the record again and compares the new
  // WinCount with the continue's target.
  Helper::SetPersistedData(std::move(run));
  const Helper::BotsDrop drop = Helper::CalculateBotsDrop(*levelType);
  if (step >= Helper::GetEventData().StepCount) {
    // CompleteStage makes IsParticipated false, so without this flag the final win would go
    // without its animation.
    Helper::ShouldShowInGameAnimationAfterDataSetConsumable = true;
    Helper::CompleteStage();
  }
  // Comes after the drop, so the pot is split among those still in: 10000 with 2 bots left gives
  // 3333, the remainder being lost. The completed states keep their stage, so the last step still
  // finds its pot.
  if (Helper::IsStepHasReward(step)) {
    const int share = Helper::GetWinStreakEventReward().Share();
    InventoryHelper::AddInventoryItem(InventoryItemType::Currency1, share, "win_streak_event", std::to_string(step),
                                      true);
    // Has to match the amount just added, as OnSceneUnload releases exactly this sum.
    Helper::UnshownRewardCoins += share;
  }
  SendWinEvent(drop);
}

void OnLossGather(Parameters& parameters) {
  if (Helper::IsParticipated()) Helper::FailedKey.Set(parameters, true);
}

void ProcessFail() {
  // The drop comes before the state changes: a failed Night run becomes CompletedFirst, and
  // GetEventData would then give the Day ratios.
  Helper::CalculateBotsDrop(gameplay::CurrentLevelType());
  Helper::ProcessEventFailState();
  Helper::IsFailedForFlow = true;
}

// The screen opens first, as it shows the run as it stood.
void ShowLoss(SceneType sceneAfterEnd) {
  // Those who fell after the last win are not in this picture.
  Helper::LastDroppedBots.clear();
  WinStreakEventScreenParameters parameters;
  parameters.openType = WinStreakEventScreenOpenType::Lose;
  parameters.sceneAfterEnd = sceneAfterEnd;
  // The stage is also read before ProcessFail, which would turn a lost Night run into a Day one.
  ScreenManager::ShowScreen(InStage(ScreenType::WinStreakEventScreen, Helper::GetEventStage()), parameters);
  ProcessFail();
}

void RegisterLoss(GameEventType type, void (*lose)()) {
  const auto distribute = [lose](const Parameters&) {
    // Checked again when the event arrives. Once a loss is processed the run is no longer active,
    // so a second loss event doesn't count twice.
    if (Helper::IsParticipated()) lose();
  };
  GameEventHubHelper::Register(
      kForever, type, {.gather = OnLossGather, .distribute = distribute, .name = &WinStreakEventHelper::kHubName});
}

void OnEgoUsed(const Parameters&) {
  if (!ConfigSystem::GetBool(ConfigKey::WSBExtraBotDropEnabled)) return;
  WinStreakPersistedData run = Helper::GetPersistedData();
  // Counted from the wins so far, so another continue moves the target on from the current step
  // instead of adding to the old one.
  run.EgoTargetStage = run.WinCount + kStepsAdjustedByContinue;
  Helper::SetPersistedData(std::move(run));
}

}  // namespace

void WinStreakEventHelper::RegisterToLevelEvents() {
  GameEventHubHelper::Register(
      kForever, GameEventType::LevelSuccess,
      {.gather = OnLevelSuccessGather, .distribute = OnLevelSuccessDistribute, .name = &kHubName});
  // The three losses differ in what is shown: quitting opens the lose screen and then leads to the
  // menu, while a retry records the loss without a screen.
  RegisterLoss(GameEventType::Quit, [] { ShowLoss(SceneType::Menu); });
  RegisterLoss(GameEventType::LevelRetry, ProcessFail);
  RegisterLoss(GameEventType::EndGameOfferRejected, [] {
    // Set before the run is closed, so ShouldShowWinAnimation can still answer true afterwards.
    ShouldShowInGameAnimationAfterDataSetConsumable = true;
    ShowLoss(SceneType::None);
  });
  GameEventHubHelper::Register(kForever, GameEventType::EndGameOfferUsed, {.distribute = OnEgoUsed, .name = &kHubName});

  economy::FailWarningHelper::AddFailWarningCheck("WinStreakEvent", IsParticipated, kName);
  economy::FailWarningHelper::AddQuitWarningCheck("WinStreakEvent", IsParticipated, kName);
  // Changes just the state: no bots drop, no screen opens and IsFailedForFlow stays as it was.
  InGameAppKillChecker::OnGameOpenAfterInGameKill.Subscribe(kForever, [](GameType) { ProcessEventFailState(); });
}

}  // namespace belay::live_events
