/*
 * Keeps the state of the balloon race and decides when it can be joined, shown or ended.
 * StartEvent opens a run, CalculateBotsDrop thins out its bots, and CompleteStage or
 * ProcessEventFailState closes it. All of them go through one persisted record, cached in memory,
 * which GetPersistedData reads and SetPersistedData replaces. A tick each second ends lapsed runs,
 * and each scene unload reads the tunables again, so the event stays closed until the first unload
 * after Init.
 */
#include "live_events/win_streak_event/win_streak_event_helper.h"

#include "config/config_system.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "framework/debug/debug_options.h"
#include "framework/events/game_controller_data.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/scenes/scene_handler.h"
#include "framework/services/timer_helper.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/win_streak_event/persisted_types.h"
#include "live_events/win_streak_event/screen_parameters.h"
#include "live_events/win_streak_event/win_streak_event_adapter.h"
#include "meta/flow/dynamic_flow_system.h"
#include "meta/profile/profile_helper.h"

namespace belay::live_events {
namespace {

using enum EventState;
using gameplay::LevelHelper;
using win_streak_event::PersistedTypes;
using Helper = WinStreakEventHelper;

constexpr int kRunSeconds = DateTimeUtils::DAY_SECONDS;
constexpr int kLastHiddenLevel = 4;
// Taken off the share of bots that stay, so more of them drop.
constexpr float kContinuePassRatePenalty = 0.13f;

struct ServiceState {
  std::optional<WinStreakPersistedData> persistedData;
  std::map<EventStage, EventData> eventDatas;
  Event<int> timeTracker;
  bool isStage2Enabled = false;
};

ServiceState& Service() {
  static ServiceState state;
  return state;
}

const WinStreakPersistedData& Run() { return Helper::GetPersistedData(); }

template <class T>
void Store(T WinStreakPersistedData::*field, T value) {
  // Changes a copy and saves the whole record, so that memory and storage stay alike. Each call is
  // a save of its own.
  WinStreakPersistedData run = Run();
  run.*field = value;
  Helper::SetPersistedData(std::move(run));
}

void SetState(EventState state) { Store(&WinStreakPersistedData::EventState, state); }
void MarkRemindedToday() { Store(&WinStreakPersistedData::LastRemindedDay, DateTimeUtils::GetDayUTC()); }
int SecondsLeftInRun() {
  // Negative once a day has passed since the start. Without a run StartTime is 0 and the result is
  // far below zero, so callers have to look at the state as well.
  return static_cast<int>(Run().StartTime + kRunSeconds - DateTimeUtils::GetSecondsSinceEpochUTC());
}

void OnSecondPass() {
  // Read before the run can be failed below, so the completed check judges the state the tick
  // began with.
  const EventState state = Run().EventState;
  const bool hasLapsed = SecondsLeftInRun() < 0;
  Helper::TriggerTimeLeft();
  // This also clears completed runs a day after their start. A lapsed Night run first falls back
  // to CompletedFirst and is cleared on the next tick, since its StartTime stays.
  if (hasLapsed && state != NotParticipated) Helper::ProcessEventFailState();
  const bool isCompleted = state == CompletedFirst || state == CompletedSecond;
  // With the Night stage on, a completed run ends at the change of the UTC day, so the Day stage
  // can be joined again. With it off, the run waits for the lapse above.
  if (isCompleted && Service().isStage2Enabled && Run().EventCompleteDay < DateTimeUtils::GetDayUTC()) {
    SetState(NotParticipated);
  }
}

void OnSceneUnload(SceneType) {
  // Zeroed in the same step, so the held coins are let go of once.
  if (const int coins = std::exchange(Helper::UnshownRewardCoins, 0)) {
    InventoryHelper::ReduceDelayed(InventoryItemType::Currency1, coins);
  }
  Service().isStage2Enabled = ConfigSystem::GetBool(ConfigKey::WinStreakEventNightEnabled);
  Helper::IsEnable =
      ConfigSystem::GetBool(ConfigKey::WinStreakEventDayEnabled) && LevelHelper::GetLevelIndex() > kLastHiddenLevel;
  Helper::OpenLevel = ConfigSystem::GetInt(ConfigKey::WinStreakEventOpenLevel);

  // Needs the tunables read just above. Closing the event ends even a run in progress.
  if (!Helper::IsOpen()) return SetState(NotParticipated);
  // Covers both Night states: with the stage switched off, the player is left with the Day stage
  // completed.
  if (Helper::GetEventStage() == EventStage::Night && !Service().isStage2Enabled) SetState(CompletedFirst);
}

void AddDebugOptions() {
  const auto increase = [] {
    Store(&WinStreakPersistedData::WinCount, Run().WinCount + 1);
    Helper::CalculateBotsDrop(gameplay::LevelType::Hard);
  };
  DebugCategory::Named("Win Streak Event")
      .AddInt("WinStreakEventStreak", [] { return Run().WinCount; })
      .AddText("WinStreakEventState", [] { return EnumName(Run().EventState); })
      .AddText("WinStreakEventStage", [] { return EnumName(Helper::GetEventStage()); })
      .AddAction("IncreaseWinStreakEvent", increase)
      .AddAction("CompleteWinStreakEvent", Helper::CompleteStage)
      .AddAction("ResetWinStreakEvent", [] { SetState(NotParticipated); })
      .AddAction("FailWinStreakEvent", Helper::ProcessEventFailState);
}

}  // namespace

void WinStreakEventHelper::Init() {
  WinStreakEventAdapter::ShouldShowWinAnimation = ShouldShowWinAnimation;
  WinStreakEventAdapter::WinAnimationScreenType = [] {
    return InStage(ScreenType::WinStreakEventScreen, GetEventStage());
  };
  // Settles a run that lapsed while the game was closed, before the timer takes over.
  OnSecondPass();
  TimerHelper::RegisterToTimer(kForever, OnSecondPass);
  RegisterToLevelEvents();
  SceneHandler::OnSceneUnload.Subscribe(kForever, OnSceneUnload);
  AddDebugOptions();
}

bool WinStreakEventHelper::IsOpen() { return IsEnable && LevelHelper::GetLevelIndex() >= OpenLevel; }

bool WinStreakEventHelper::IsParticipated() {
  if (GameControllerData::GetActiveGameType() != GameType::Normal) return false;
  return Run().EventState == InFirst || Run().EventState == InSecond;
}

EventStage WinStreakEventHelper::GetEventStage() {
  // Relies on the order of EventState: CompletedFirst still counts as Day, so its data and rewards
  // stay within reach after the last step.
  return Run().EventState >= InSecond ? EventStage::Night : EventStage::Day;
}

bool WinStreakEventHelper::IsEventCompleted(EventStage stage) {
  // Also relies on the order: being in the Night stage means that the Day stage is completed.
  return Run().EventState > (stage == EventStage::Day ? InFirst : InSecond);
}

bool WinStreakEventHelper::CanParticipate(EventStage stage) {
  if (Run().EventState == CompletedSecond || IsParticipated()) return false;
  const bool isDayCompleted = IsEventCompleted(EventStage::Day);
  return stage == EventStage::Day ? !isDayCompleted : isDayCompleted && Service().isStage2Enabled;
}

const EventData& WinStreakEventHelper::GetEventData(EventStage stage) {
  const auto [entry, isNew] = Service().eventDatas.try_emplace(stage);
  if (isNew) {
    // A failed load is cached as the default of one participant and one step, and is not tried
    // again. Map entries don't move, so the returned reference holds when the other stage is
    // loaded.
    entry->second =
        Resources::Load<EventData>(fmt::format("EventData/{}/WinStreakEventData", stage)).value_or(EventData());
  }
  return entry->second;
}

const EventData& WinStreakEventHelper::GetEventData() {
  return GetEventData(Service().isStage2Enabled ? GetEventStage() : EventStage::Day);
}

const WinStreakPersistedData& WinStreakEventHelper::GetPersistedData() {
  if (!Service().persistedData) {
    // The first read also writes the record back. The reference returned is to the cache itself,
    // so a later SetPersistedData changes what its holder sees; take a copy to edit.
    SetPersistedData(PersistenceManager::GetRecord<WinStreakPersistedData>(PersistedTypes::PersistedDataString));
  }
  return *Service().persistedData;
}

void WinStreakEventHelper::SetPersistedData(WinStreakPersistedData record) {
  PersistenceManager::SetRecord(PersistedTypes::PersistedDataString, record);
  Service().persistedData = std::move(record);
}

void WinStreakEventHelper::StartEvent(const std::string& source) {
  const int today = DateTimeUtils::GetDayUTC();
  // Counts the earlier joins of the same day: 0 for the first run, 1 for the second. It has to
  // read EventDay before the new record replaces it.
  const int earlierJoins = Run().EventDay == today ? PersistenceManager::Get(PersistedTypes::DailyJoinCount) + 1 : 0;
  PersistenceManager::Set(PersistedTypes::DailyJoinCount, earlierJoins);

  // Decided from the old state, so this too has to come before the record is replaced.
  const EventStage stage = CanParticipate(EventStage::Night) ? EventStage::Night : EventStage::Day;
  std::vector<BotInfo> bots;
  // The player takes one of the places: 100 participants make 99 bots, with ids 1 to 99.
  for (int id = 1; id < GetEventData(stage).ParticipantCount; ++id) {
    bots.push_back({id, meta::ProfileHelper::GetRandomIcon(), meta::ProfileHelper::GetRandomFrame()});
  }
  // Fields not named fall back to their defaults, so WinCount restarts at 0. EgoTargetStage needs
  // its -1, because with 0 a loss before the first win would count as adjusted by a continue.
  SetPersistedData({.Id = Run().Id + 1,
                    .StartTime = DateTimeUtils::GetSecondsSinceEpochUTC(),
                    .EventDay = today,
                    .EventState = stage == EventStage::Night ? InSecond : InFirst,
                    .LastRemindedDay = today,
                    .EventCompleteDay = today,
                    .StartSource = source,
                    .EgoTargetStage = -1,
                    .ParticipantBots = std::move(bots)});
}

Helper::BotsDrop WinStreakEventHelper::CalculateBotsDrop(gameplay::LevelType levelType) {
  const std::vector<DropRatio>& ratios = GetEventData().DropRatio;
  const auto position = static_cast<size_t>(levelType);
  // A level type outside the table keeps every bot, unless the continue penalty applies.
  const DropRatio ratio = position < ratios.size() ? ratios[position] : DropRatio();

  WinStreakPersistedData run = Run();
  const float passRate = Random::Game().Range(ratio.Min, ratio.Max);
  const bool isAdjusted = run.WinCount <= run.EgoTargetStage;
  const float adjusted = isAdjusted ? passRate - kContinuePassRatePenalty : passRate;
  const int botCount = run.RemainingCount() - 1;
  // Rounded up: with 48 bots, a pass rate of 0.75 drops 12, and the adjusted 0.62 drops 19
  // (18.24). The cap matters when the penalty pushes the rate below zero.
  const int dropCount = std::min(CeilToInt((1 - adjusted) * static_cast<float>(botCount)), botCount);

  LastDroppedBots.clear();
  for (int dropped = 0; dropped < dropCount; ++dropped) {
    // Each erase shortens the list and invalidates iterators, so the position is drawn anew from
    // the bots still left. The bot is copied before it is erased.
    const auto bot = run.ParticipantBots->begin() + Random::Game().Range(0, botCount - dropped);
    LastDroppedBots.push_back(*bot);
    run.ParticipantBots->erase(bot);
  }
  SetPersistedData(std::move(run));
  return {passRate, isAdjusted, adjusted};
}

Helper::StepReward WinStreakEventHelper::GetStepRewardData(int step) {
  const EventData& data = GetEventData();
  const auto info = std::ranges::find(data.RewardInfo, step, &RewardInfo::StepIndex);
  return info == data.RewardInfo.end() ? StepReward() : StepReward{step == data.StepCount, info->RewardData};
}

bool WinStreakEventHelper::IsStepWinAnimationShow(int step) {
  const EventData& data = GetEventData();
  // Ids count up from 1, so this singles out the player's very first run.
  const auto& steps = Run().Id == 1 ? data.FirstTimeWinAnimationShowSteps : data.AfterFirstTimeWinAnimationShowSteps;
  return std::ranges::count(steps, step) > 0;
}

WinStreakRewardData WinStreakEventHelper::GetWinStreakEventReward() {
  const std::vector<RewardInfo>& pots = GetEventData().RewardInfo;
  const bool isHalfway = !pots.empty() && pots.front().StepIndex == Run().WinCount;
  // A step without a pot comes back as Big with an amount of 0, so callers check IsStepHasReward
  // first. The bots are those left after the drop, which sets the share: 10000 with 9 bots pays
  // 1000 each.
  return {isHalfway ? WinStreakEventRewardType::Half : WinStreakEventRewardType::Big,
          GetStepRewardData(Run().WinCount).reward.value_or(RewardData()).Amount,
          {Run().Bots().begin(), Run().Bots().end()}};
}

bool WinStreakEventHelper::ShouldShowWinAnimation() {
  using meta::DynamicFlowEvent;
  if (meta::DynamicFlowSystem::GetStatus(DynamicFlowEvent::WinStreak) == meta::EventFlowHoldStatus::BeingHold) {
    return false;
  }
  // Asked before IsParticipated, which is already false once the last step or a loss has closed
  // the run.
  if (ShouldShowInGameAnimationAfterDataSetConsumable) return true;
  return IsParticipated() && (IsStepWinAnimationShow(Run().WinCount) || IsStepHasReward(Run().WinCount));
}

std::optional<Helper::Intro> WinStreakEventHelper::ShouldShowIntroPopup(bool forShow) {
  if (!IsOpen() || !CanParticipate()) return std::nullopt;
  const EventStage stage = Run().EventState == CompletedFirst ? EventStage::Night : EventStage::Day;
  const int level = LevelHelper::GetLevelIndex();

  if (!PersistenceManager::Get(PersistedTypes::FirstIntroPopupShowed)) {
    MarkRemindedToday();
    PersistenceManager::Set(PersistedTypes::FirstIntroPopupShowed, true);
    return Intro{"intro", stage};
  }
  // The cases run from strongest to weakest, and the ones down to the failed run ignore whether
  // the player was reminded today.
  if (level == OpenLevel || (ShoudShowWSE2PopUp && stage == EventStage::Night)) return Intro{"", stage};
  if (IsInFTUELevel(level)) return Intro{"loop", stage};
  if (IsFailedForFlow) return Intro{"fail", stage};
  // StartEvent sets this day too, so joining a run also uses up that day's reminder.
  if (Run().LastRemindedDay >= DateTimeUtils::GetDayUTC()) return std::nullopt;
  if (forShow) MarkRemindedToday();
  // The daily reminder invites to the Day stage, even while a Day run completed after midnight still offers the Night.
  return Intro{forShow ? "daily" : "", EventStage::Day};
}

void WinStreakEventHelper::RegisterTimeTracker(Owner owner, std::function<void(int)> callback) {
  Service().timeTracker.Subscribe(owner, std::move(callback));
  // Raises the event for all subscribers, not just the new one.
  TriggerTimeLeft();
}

void WinStreakEventHelper::RemoveTracker(Owner owner) { Service().timeTracker.Unsubscribe(owner); }

void WinStreakEventHelper::TriggerTimeLeft() {
  // A player who can't join the Day stage now waits for the end of the UTC day. In a run, this
  // value is passed over for the time left.
  const int untilNextRun = CanParticipate(EventStage::Day) ? 0 : DateTimeUtils::GetSecondsLeftForDayEnd();
  Service().timeTracker.Raise(IsParticipated() ? std::max(SecondsLeftInRun(), 0) : untilNextRun);
}

void WinStreakEventHelper::CompleteStage() {
  // Read first, as SetState changes the answer.
  const bool isNight = Run().EventState == InSecond;
  if (!isNight) ShoudShowWSE2PopUp = true;
  SetState(isNight ? CompletedSecond : CompletedFirst);
  Store(&WinStreakPersistedData::EventCompleteDay, DateTimeUtils::GetDayUTC());
}

void WinStreakEventHelper::ProcessEventFailState() {
  // A lost Night run can be tried again without replaying the Day stage. Only the state changes;
  // wins and bots stay in the record until the next StartEvent.
  SetState(Run().EventState == InSecond ? CompletedFirst : NotParticipated);
}

}  // namespace belay::live_events
