#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/parameters.h"
#include "framework/events/level_event_handler_name.h"
#include "framework/events/level_event_key.h"
#include "framework/screens/screen_type.h"
#include "live_events/seasonal_event/seasonal_event_data.h"
#include "meta/presentation/reward_screen_helper.h"

namespace belay::live_events {

BELAY_ENUM(SeasonalEventGamePlayType, TimeLimited, Combo);

// Won levels earn points towards two stages; buying the offer pays the stage reached and ends the event.
class SeasonalEventHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"SeasonalEventHelper"};
  // In a won level's parameters while an in-level mode runs: its points, before and after the multiplier.
  static constexpr LevelEventKey<bool> EventActiveKey{"seasonal_event_active"};
  static constexpr LevelEventKey<float> EventCollectibleAmount{"seasonal_event_collection_amount"};
  static constexpr LevelEventKey<float> EventCollectibleMultipliedAmount{"seasonal_event_collection_multiplied_amount"};

  // The last level's points, until the menu has shown them.
  static inline float LastProgress = 0;
  // With the points gained and the share of the total now held.
  static inline constinit Event<int, float> OnProgress;
  static inline constinit Event<> onEventPurchase;

  static void Initialize();
  // Takes over the configured window; a new end time is a new event.
  static void UpdateEventStatus();

  static int64_t GetEventStartTime();
  static SeasonalEventGamePlayType GetActiveEventType();
  static ScreenType GetActiveEventScreenType();
  static meta::RewardScreenType GetRewardScreenType();
  static std::string GetCollectibleSprite();

  // The points that each stage takes.
  static std::array<int, kSeasonalPhaseCount> Phases();
  static int GetTotalProgressDuration() { return Phases().back(); }
  static int GetActivePhase();

  static bool IsEventCompleted();
  static bool IsEventTimeEnded();
  static bool IsEventActive() { return !IsEventCompleted() && !IsEventTimeEnded(); }
  static bool CanPurchase() { return GetActivePhase() > 0; }
  static bool IsNotificationAvailable() { return CanPurchase() && !IsEventCompleted(); }
  static std::string GetRemainingTimeString();

  static void OnLevelSuccess(Parameters& parameters, float progress, float multipliedProgress);
  static void IncreaseSeasonalEventProgress(int progress);
  static void SetLastProgress(int progress) { LastProgress = static_cast<float>(progress); }
  static void TriggerCollection();
  // These two leave out the points not yet shown.
  static bool IsEventProgressFull();
  static float GetDelayedProgressRatio();
  static float RatioOf(float points);

  static bool ShouldShowInFlow(bool isAfterWin);
  static bool IsEventEverShown();
  static void OnPopUpShow();
  static bool IsCurrentPhaseShown();
  static void UpdateShownData();

  // Credits the stage's rewards and returns them; `delayed` holds them back for the reward screen.
  static std::vector<RewardData> GiveRewards(int phase, bool delayed = true);
  // The stage that a purchase pays. Money that was taken always buys the first, even once the points are gone.
  static int GetPurchasePhase() { return std::max(GetActivePhase(), 1); }
  // Pays that stage and closes the event.
  static std::vector<RewardData> CompletePurchase(bool delayed);

  static void SendAnalyticsData();
};

}  // namespace belay::live_events
