#include "app/flow_item_inventory.h"
#include "app/tables.h"
#include "economy/ads/interstitial_ad_helper.h"
#include "framework/game_hooks.h"
#include "gameplay/progress/level_helper.h"

namespace belay::app {

void FillHooks() {
  FlowItemInventory::Install();
  using gameplay::LevelHelper;
  Hooks().levelIndex = LevelHelper::GetLevelIndex;
  Hooks().lastStartedLevelIndex = [] {
    return PersistenceManager::Get(LevelHelper::PersistedTypes::LastStartedMainLevelIndex);
  };
  Hooks().attemptNumber = LevelHelper::GetLevelAttemptNumber;
  Hooks().sessionInterstitialCount = economy::InterstitialAdHelper::GetActiveSessionShownAdCount;
  Hooks().attemptId = LevelHelper::GetAttemptId;
  Hooks().sessionPassedLevelCount = LevelHelper::GetActiveSessionPassedLevelCount;
}

}  // namespace belay::app
