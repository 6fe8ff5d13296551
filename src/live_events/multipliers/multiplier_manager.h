#pragma once

#include "engine/core/event.h"
#include "framework/events/level_event_handler_name.h"
#include "framework/events/level_event_key.h"
#include "framework/persistence/persistence_manager.h"
#include "gameplay/progress/level_type.h"
#include "live_events/feature_framework/base_vanu_feature.h"

namespace belay::live_events {

class MultiplierCollectible;

BELAY_ENUM(X2MultiplierSourceType, Rewarded, StarCollection, Free);

struct MultiplierGameEventKeys {
  // The total multiplier, in every level start and so in the level's end too.
  static constexpr LevelEventKey<float> MultiplierAmount{"multiplier_amount"};
  static constexpr const char* X2MultiplierStart = "x2_multiplier_start";
};

// The factor on a level's event rewards: the win streak's, times the timed x2 item, times the level type's.
// As a live feature it only decides whether the x2 button shows.
class MultiplierManager final : public BaseVanuFeature {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"MultiplierManager"};
  static constexpr float X2_MULTIPLIER_AMOUNT = 2;
  static constexpr int X2_MULTIPLIER_EVENT_TIME = 600;

  struct PersistedTypes {
    static constexpr PersistedItem<int> ActivationCount{"X2MultiplierActivationCount", 0};
    static constexpr PersistedItem<int> ActivationCountForLeague{"X2MultiplierActivationCountForLeague", 0};
    static constexpr PersistedItem<int> ActivationCountForStarCollection{"X2MultiplierActivationCountForStarCollection",
                                                                         0};
    static constexpr PersistedItem<int> ActivationCountWithRewarded{"X2MultiplierActivationCountWithRewarded", 0};
    static constexpr PersistedItem<bool> MultiplierRewardWatched{"MultiplierRewardWatched", false};
    static constexpr PersistedItem<int> FreeMultiplierDay{"FreeMultiplierDay", -1};
  };

  static void Init();

  static float GetTotalMultiplier();
  // Below it nothing is multiplied and the gage is closed.
  static int GetFirstMultipliedLevel();
  static int GetFirstNonNormalLevelIndex();
  static bool IsMultiplierGageOpen(bool isSuccessScreen);

  static bool LevelMultiplierEnabled() { return ConfigSystem::GetBool(ConfigKey::LevelTypeMultiplierEnabled); }
  static int LevelMultiplierOpenLevel() { return ConfigSystem::GetInt(ConfigKey::LevelTypeMultiplierOpenLevel); }
  // 1 until level types count.
  static float GetLevelTypeMultiplier(gameplay::LevelType levelType);
  // Of the current level, whether or not level types count.
  static float GetLevelMultiplier();

  static int X2MultiplierOpenLevel() { return ConfigSystem::GetInt(ConfigKey::X2Multiplier_OpenLevel); }
  static bool IsX2MultiplierButtonOpen();
  static bool IsX2Active();
  static bool ShouldShowIntro();
  // The seconds are stored at once, and start to count at ReduceX2Delay.
  static void AddX2Multiplier(X2MultiplierSourceType source, int amount, const std::string& analyticsSource);
  static void ReduceX2Delay(bool isGoingToPlayButton);
  // Once in a local day.
  static bool CanGiveFreeMultiplier();
  static void OnFreeMultiplierGive();
  static std::string GetX2MultiplierTimerString() { return CanGiveFreeMultiplier() ? "Free" : "10 Min"; }
  static void ResetX2MultiplierCountForLeague();
  // (isAfterAnim, isGoingToPlayButton): at the grant, and again when its seconds are released.
  static inline constinit Event<bool, bool> onX2MultiplierActivated;

  // The tokens that wait to fly to the gage.
  static void RegisterCollectible(MultiplierCollectible& collectible);
  static int GetCollectibleCount();
  // Sends them off and completes when the last has arrived. With none it returns false and never completes.
  static bool CollectibleExists(Action onComplete);
  static void OnCollectibleArriveOnTarget(MultiplierCollectible& collectible);

  // A gage shows the total over a divider, which holds the factors that have yet to arrive.
  static void UpdateDividerOnStart(float multiplier) { onDivide.Raise(multiplier); }
  static void TriggerDividerRequested(float amount) { onDividerMultiplyRequested.Raise(amount); }
  static inline constinit Event<float> onDivide;
  static inline constinit Event<float> onDividerMultiplyRequested;

  MultiplierManager() : BaseVanuFeature(VanuFeature::X2Multiplier) {}
  bool IsUserInFeature() override { return IsX2Active(); }
  void StartFeature() override {}
  void EndFeature() override {}
  void ResetData() override {}
  void ProcessLevelWin(Parameters&) override {}
  void ProcessLevelLose(Parameters&) override {}
  void ProcessEgoUse() override {}
  bool ShouldShowNotification() override { return false; }
  bool ShouldShowTutorialHand() override { return false; }
};

}  // namespace belay::live_events
