/*
 * Keeps the state of the seasonal event: its time window, the points, the stage reached and the
 * purchase. The window and the stage thresholds come from the configuration, while progress is
 * persisted; UpdateEventStatus brings the two together when a scene unloads. A won level adds its
 * points to the stored progress at once, but LastProgress remembers them as not yet shown until
 * TriggerCollection announces them. The stage follows from the stored progress and decides which
 * rewards a purchase pays, after which the event counts as completed.
 */
#include "live_events/seasonal_event/seasonal_event_helper.h"

#include "analytics/analytics_manager.h"
#include "config/config_system.h"
#include "economy/purchases/iap_helper.h"
#include "framework/debug/debug_options.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/notifications/daily_reminder_helper.h"
#include "framework/scenes/scene_handler.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"

namespace belay::live_events {
namespace {

using gameplay::LevelHelper;

constexpr int kHour = 3600;
// Between reminders of an offer that stays unbought.
constexpr int kLevelsBetweenShows = 10;
constexpr const char* NotificationTitle = "Love is on the roads !";
constexpr const char* NotificationDescription = "Embrace our new combo mechanic to enjoy new Valentine's Day offers.";

// Returns a copy, so a change to it has to be written back with UpdatePersistedData.
SeasonalEventPersistedData Stored() { return SeasonalEventData::GetPersistedData(); }
// With 30 points stored and 12 of them not yet shown, this gives 18.
float ShownProgress() { return static_cast<float>(Stored().Progress) - SeasonalEventHelper::LastProgress; }
int64_t ConfiguredEndTime() { return ConfigSystem::GetInt64(ConfigKey::SeasonalEventEndTime); }

bool IsOpenToPlayer() {
  return ConfigSystem::GetBool(ConfigKey::SeasonalEventEnabled) &&
         LevelHelper::GetLevelIndex() >= ConfigSystem::GetInt(ConfigKey::SeasonalEventOpenLevel);
}

void AddDailyReminder(std::vector<NotificationContent>& contents, int dayOffset, int hour) {
  // Only odd day offsets get a reminder, so it comes every other day.
  if (!IsOpenToPlayer() || dayOffset % 2 == 0 || SeasonalEventHelper::IsEventCompleted()) return;
  const int64_t time =
      DateTimeUtils::GetSecondsSinceEpochLocalOffset(dayOffset * DateTimeUtils::DAY_SECONDS + hour * kHour);
  if (time < SeasonalEventHelper::GetEventStartTime() || time > ConfiguredEndTime()) return;
  contents.push_back({.Title = NotificationTitle, .Description = NotificationDescription});
}

// A purchase paid just before the game was killed arrives at the next start, with no screen waiting for it.
void PayUnclaimedPurchase(const economy::IAPTrack& track) {
  if (track.BoughtItem.EnumValue != economy::IAPItemType::seasonal_event) return;
  // With a callback set, the code that started the purchase pays it out, and a restore is not a
  // new payment.
  if (track.OnPurchaseComplete || track.IsRestore) return;
  // The rewards are not held back, because no reward screen will follow to release them.
  SeasonalEventHelper::CompletePurchase(false);
  SeasonalEventHelper::onEventPurchase.Raise();
}

void AddDebugOptions() {
  DebugCategory::Named("Seasonal Event")
      .AddAction("ResetProgress", SeasonalEventData::ResetEvent)
      .AddInt(
          "Progress", [] { return Stored().Progress; }, SeasonalEventData::UpdateProgress);
}

}  // namespace

void SeasonalEventHelper::Initialize() {
  SceneHandler::OnSceneUnload.Subscribe(kForever, [](SceneType) { UpdateEventStatus(); });
  GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess,
                               {.distribute =
                                    [](Parameters&) {
                                      // Reads LastProgress and the stored total, which the mode
                                      // must have booked by then in its gather handler.
                                      if (IsEventActive()) SendAnalyticsData();
                                    },
                                .name = &kHubName});
  DailyReminderHelper::OnDailyNotificationTriggered.Subscribe(kForever, AddDailyReminder);
  economy::IAPHelper::OnItemBought.Subscribe(kForever, PayUnclaimedPurchase);
  AddDebugOptions();
}

void SeasonalEventHelper::UpdateEventStatus() {
  // Switching the event off, or a player below the opening level, resets the stored event.
  if (!IsOpenToPlayer()) return SeasonalEventData::ResetEvent();
  SeasonalEventPersistedData data = Stored();
  if (data.EventEndTime != ConfiguredEndTime()) {
    // Whatever is not named here falls back to its default, so progress, purchase and shown stages
    // start afresh for the new event.
    data = {.EventCompleteLevel = data.EventCompleteLevel, .IsFirstShown = data.IsFirstShown};
    // Points left over from the old event would make the shown progress negative: 0 stored minus
    // 12 is -12.
    LastProgress = 0;
  }
  // Written even when the end time is unchanged, so a new duration moves the start without losing
  // any progress.
  data.EventStartTime = GetEventStartTime();
  data.EventEndTime = ConfiguredEndTime();
  SeasonalEventData::UpdatePersistedData(data);
}

int64_t SeasonalEventHelper::GetEventStartTime() {
  // The duration is configured in hours and the times are in seconds: 72 hours before 1000000 is
  // 1000000 - 259200 = 740800.
  return ConfiguredEndTime() - ConfigSystem::GetInt(ConfigKey::SeasonalEventDuration) * kHour;
}

SeasonalEventGamePlayType SeasonalEventHelper::GetActiveEventType() {
  return static_cast<SeasonalEventGamePlayType>(ConfigSystem::GetInt(ConfigKey::SeasonalEventType));
}

ScreenType SeasonalEventHelper::GetActiveEventScreenType() {
  switch (GetActiveEventType()) {
    case SeasonalEventGamePlayType::TimeLimited: return ScreenType::SeasonalEventScreenChristmas;
    case SeasonalEventGamePlayType::Combo: return ScreenType::SeasonalEventScreenValentine;
    // The configured number is cast without a check, so a value outside the enum ends up here and
    // has no screen.
    default: return ScreenType::None;
  }
}

meta::RewardScreenType SeasonalEventHelper::GetRewardScreenType() {
  return GetActiveEventType() == SeasonalEventGamePlayType::Combo ? meta::RewardScreenType::SeasonalEventValentines
                                                                  : meta::RewardScreenType::SeasonalEventChristmas;
}

std::string SeasonalEventHelper::GetCollectibleSprite() {
  return GetActiveEventType() == SeasonalEventGamePlayType::Combo ? "seasonal_event/heart" : "seasonal_event/hat";
}

std::array<int, kSeasonalPhaseCount> SeasonalEventHelper::Phases() {
  // The leading 0 lets an index serve as the stage number, with 0 meaning that no stage is reached
  // yet.
  return {0, ConfigSystem::GetInt(ConfigKey::SeasonalEventStage1Points),
          ConfigSystem::GetInt(ConfigKey::SeasonalEventStage2Points)};
}

int SeasonalEventHelper::GetActivePhase() {
  const int progress = Stored().Progress;
  // Searches from the last stage down. With stages at 50 and 120, a progress of 70 fails 120,
  // passes 50 and gives 1.
  int phase = kSeasonalPhaseCount - 1;
  while (phase > 0 && progress < Phases()[phase]) --phase;
  return phase;
}

bool SeasonalEventHelper::IsEventCompleted() { return Stored().IsPurchased; }

bool SeasonalEventHelper::IsEventTimeEnded() {
  const SeasonalEventPersistedData data = Stored();
  const int64_t now = DateTimeUtils::GetSecondsSinceEpochUTC();
  // A start of 0 means that no window has been stored. The start belongs to the event, the end
  // does not.
  return data.EventStartTime == 0 || now < data.EventStartTime || now >= data.EventEndTime;
}

std::string SeasonalEventHelper::GetRemainingTimeString() {
  return DateTimeUtils::GetSecondsString(
      std::max<int64_t>(Stored().EventEndTime - DateTimeUtils::GetSecondsSinceEpochUTC(), 0));
}

void SeasonalEventHelper::OnLevelSuccess(Parameters& parameters, float progress, float multipliedProgress) {
  EventCollectibleAmount.Set(parameters, progress);
  EventCollectibleMultipliedAmount.Set(parameters, multipliedProgress);
  // Only whole points count: 7.5 is booked as 7, though the parameters keep the fraction.
  const int gain = static_cast<int>(multipliedProgress);
  // Has to come before the points are added. From 110 of 120, a gain of 20 would already look full
  // afterwards, and the player would never see it arrive.
  SetLastProgress(IsEventProgressFull() ? 0 : gain);
  IncreaseSeasonalEventProgress(gain);
}

void SeasonalEventHelper::IncreaseSeasonalEventProgress(int progress) {
  const int total = std::min(Stored().Progress + progress, GetTotalProgressDuration());
  if (total > Phases()[1]) SeasonalEventData::TryUpdateEventWinLevel();
  SeasonalEventData::UpdateProgress(total);
}

void SeasonalEventHelper::TriggerCollection() {
  if (LastProgress <= 0 || IsEventProgressFull()) return;
  OnProgress.Raise(static_cast<int>(LastProgress), RatioOf(static_cast<float>(Stored().Progress)));
  // Cleared only after the event is raised, so that listeners can still read the old share from
  // GetDelayedProgressRatio.
  LastProgress = 0;
}

bool SeasonalEventHelper::IsEventProgressFull() {
  return ShownProgress() >= static_cast<float>(GetTotalProgressDuration());
}

float SeasonalEventHelper::GetDelayedProgressRatio() { return RatioOf(ShownProgress()); }

float SeasonalEventHelper::RatioOf(float points) {
  // The divisor is at least 1, so a total of 0 does not divide by zero, and the clamp keeps
  // overshoot and negative points within the bar.
  return std::clamp(points / static_cast<float>(std::max(GetTotalProgressDuration(), 1)), 0.0f, 1.0f);
}

bool SeasonalEventHelper::ShouldShowInFlow(bool isAfterWin) {
  if (!IsEventActive()) return false;
  // The first showing may come at any point in the flow; later ones come only after a win.
  if (!isAfterWin || !IsEventEverShown()) return !IsEventEverShown();
  if (!IsCurrentPhaseShown()) return true;
  const int levelsSince = LevelHelper::GetLevelIndex() - Stored().EventCompleteLevel;
  // Counted from level 40, the offer returns at 40, 50 and 60. Without the first check, -10 would
  // pass too, as its remainder is also 0.
  return levelsSince >= 0 && levelsSince % kLevelsBetweenShows == 0;
}

bool SeasonalEventHelper::IsEventEverShown() { return Stored().IsFirstShown; }

void SeasonalEventHelper::OnPopUpShow() {
  SeasonalEventPersistedData data = Stored();
  data.IsFirstShown = true;
  SeasonalEventData::UpdatePersistedData(data);
}

bool SeasonalEventHelper::IsCurrentPhaseShown() { return Stored().ShownPhases[GetActivePhase()]; }

void SeasonalEventHelper::UpdateShownData() {
  SeasonalEventPersistedData data = Stored();
  // Marks the lower stages as well, since one win can jump past a stage: at stage 2 the entries 0,
  // 1 and 2 are set.
  std::fill_n(data.ShownPhases.begin(), GetActivePhase() + 1, true);
  SeasonalEventData::UpdatePersistedData(data);
}

std::vector<RewardData> SeasonalEventHelper::GiveRewards(int phase, bool delayed) {
  // The reward list starts at stage 1, so `phase` must be at least 1; GetPurchasePhase sees to
  // that for purchases.
  const std::vector<RewardData>& rewards = SeasonalEventData::EventRewards().Phases.at(phase - 1).RewardData;
  // One at a time, so that each reward is a gain of its own in the analytics.
  for (const RewardData& reward : rewards) InventoryHelper::AddInventoryItem(reward, "seasonal_event", "", delayed);
  return rewards;
}

std::vector<RewardData> SeasonalEventHelper::CompletePurchase(bool delayed) {
  // Call this once for each payment, since every call credits the rewards.
  std::vector<RewardData> rewards = GiveRewards(GetPurchasePhase(), delayed);
  SeasonalEventPersistedData data = Stored();
  data.IsPurchased = true;
  SeasonalEventData::UpdatePersistedData(data);
  return rewards;
}

void SeasonalEventHelper::SendAnalyticsData() {
  const SeasonalEventPersistedData data = Stored();
  // Compares with the stored total, which already includes the points of the level just won.
  const auto reached = [&data](int phase) { return data.Progress >= Phases()[phase] ? "true" : "false"; };
  AnalyticsManager::SendEvent("seasonal_event", {{"type", "christmas"},
                                                 {"event_start_timestamp", data.EventStartTime},
                                                 {"item_collected", std::to_string(static_cast<int>(LastProgress))},
                                                 {"cum_item_collected", std::to_string(data.Progress)},
                                                 {"is_stage_1_reached", reached(1)},
                                                 {"is_stage_2_reached", reached(2)}});
}

}  // namespace belay::live_events
