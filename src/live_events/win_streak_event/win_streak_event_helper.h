#pragma once

#include <climits>

#include "engine/core/event.h"
#include "framework/events/level_event_handler_name.h"
#include "framework/events/level_event_key.h"
#include "gameplay/progress/level_type.h"
#include "live_events/win_streak_event/win_streak_event_data.h"

namespace belay::live_events {

// The balloon race: a step for each level won in a row, against bots that drop out, for pots shared with those left.
class WinStreakEventHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"WinStreakEventHelper"};
  static constexpr const char* kName = "Duz Edudar Erivazov";
  // True in a level given up while the player takes part: the event shows the loss, and then leaves the scene itself.
  static constexpr LevelEventKey<bool> FailedKey{"win_streak_event_failed"};

  struct Intro {
    std::string source;
    EventStage stage;
  };
  struct StepReward {
    bool isLastStep = false;
    std::optional<RewardData> reward;
  };
  struct BotsDrop {
    float passRate;
    bool isAdjusted;
    float adjustedPassRate;
  };

  // Both follow their tunables from one scene unload to the next.
  static inline constinit bool IsEnable = false;
  static inline constinit int OpenLevel = INT_MAX;
  // A run was lost since the intro last showed.
  static inline constinit bool IsFailedForFlow = false;
  // An animation is owed although the run is over.
  static inline constinit bool ShouldShowInGameAnimationAfterDataSetConsumable = false;
  // The Day stage was just completed, so the Night intro is due.
  static inline constinit bool ShoudShowWSE2PopUp = false;
  static inline constinit std::vector<BotInfo> LastDroppedBots;
  // Coins of a won step that the counter holds back for the reward screen. The level's scene lets go of them if the
  // screen never came, as when the run lapsed on the level-complete screen.
  static inline constinit int UnshownRewardCoins = 0;

  static void Init();

  static bool IsOpen();
  // In a run, of the stage that GetEventStage gives. Never in survivor mode.
  static bool IsParticipated();
  static EventStage GetEventStage();
  static bool IsEventCompleted(EventStage stage);
  static bool CanParticipate(EventStage stage);
  static bool CanParticipate() { return CanParticipate(EventStage::Day) || CanParticipate(EventStage::Night); }
  static bool IsNotificationAvailable() { return CanParticipate() && IsOpen(); }

  static const EventData& GetEventData(EventStage stage);
  // Of the current stage.
  static const EventData& GetEventData();
  static const WinStreakPersistedData& GetPersistedData();
  static void SetPersistedData(WinStreakPersistedData record);

  static void StartEvent(const std::string& source);
  static BotsDrop CalculateBotsDrop(gameplay::LevelType levelType);

  static StepReward GetStepRewardData(int step);
  static bool IsStepHasReward(int step) { return GetStepRewardData(step).reward.has_value(); }
  static bool IsStepWinAnimationShow(int step);
  // The pot of the step that the player is on.
  static WinStreakRewardData GetWinStreakEventReward();

  static bool ShouldShowWinAnimation();
  static bool ShouldShowStageBanner() { return !ShouldShowWinAnimation(); }
  // The very first intro is used up by asking; the daily reminder only with forShow.
  static std::optional<Intro> ShouldShowIntroPopup(bool forShow);
  static bool IsInFTUELevel(int level) { return level >= OpenLevel && (level - 16) % 12 == 0; }

  // Calls back with the remaining seconds, at once and on every tick.
  static void RegisterTimeTracker(Owner owner, std::function<void(int)> callback);
  static void RemoveTracker(Owner owner);
  static void TriggerTimeLeft();
  static bool ShouldShowTime() { return IsOpen(); }

  static void CompleteStage();
  static void ProcessEventFailState();

 private:
  static void RegisterToLevelEvents();
};

}  // namespace belay::live_events
