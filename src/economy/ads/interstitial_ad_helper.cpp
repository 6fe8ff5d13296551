/*
 * Decides whether an interstitial may be shown, and counts the ones that were. ShowAd checks the
 * general conditions, then the cap on ads after a fail, then the test switch, and hands what
 * remains to TryStart. Level events maintain the flag and the counter behind that cap. When the ad
 * closes, it is reported and counted before the caller continues and the next one is loaded.
 */
#include "economy/ads/interstitial_ad_helper.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager.h"
#include "framework/events/game_event_hub.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy {

InterstitialAdHelper::InterstitialAdHelper() : FullScreenAdHelper(AdType::Interstitial) {
  using enum GameEventType;
  // The count is kept in persistent storage, so it must be zeroed here to cover the current run
  // alone.
  PersistenceManager::Set(AdPersistedTypes::ActiveSessionShownInterstitialAdCount, 0);
  GameEventHubHelper::Register(
      kForever, LevelFail, {.distribute = [this](Parameters&) { _isNextInterAfterFail = true; }, .name = &kHubName});
  GameEventHubHelper::Register(
      kForever, LevelSuccess,
      {.distribute = [this](Parameters&) { _interAfterFailShowCountForCurrentLevel = 0; }, .name = &kHubName});
  // With the handler for LevelFail, this limits the flag to the time between a fail and the next
  // start, win or accepted offer.
  GameEventHubHelper::Register(
      kForever, {LevelSuccess, LevelStart, EndGameOfferUsed},
      {.distribute = [this](Parameters&) { _isNextInterAfterFail = false; }, .name = &kHubName});
}

bool InterstitialAdHelper::CanShowAd() {
  // The interval may equal the configured one, but the level must lie beyond its limit: with
  // FirstInterLevel at 10, index 11 is the first to show an ad.
  return !AdManagerAdapter::IsNoAd() &&
         AdManager::GetCurrentAdInterval() >= ConfigSystem::GetFloat(ConfigKey::InterstitialFrequency) &&
         gameplay::LevelHelper::GetLevelIndex() > ConfigSystem::GetInt(ConfigKey::FirstInterLevel);
}

int InterstitialAdHelper::GetActiveSessionShownAdCount() {
  return PersistenceManager::Get(AdPersistedTypes::ActiveSessionShownInterstitialAdCount);
}

void InterstitialAdHelper::ShowAd(const AdCallerInfo& callerInfo, const AdCompletion& onComplete) {
  if (!CanShowAd()) return Invoke(onComplete, AdShowResult::Failed);

  // From here on each way out has to call `complete`, or the buttons stay blocked.
  const AdCompletion complete = BlockButtonsUntil(onComplete);
  if (_isNextInterAfterFail) {
    const int cap = ConfigSystem::GetInt(ConfigKey::MaxInterCountAfterFailPerLevel);
    // With a cap of 2, the third request after a fail on the same level ends here.
    if (_interAfterFailShowCountForCurrentLevel >= cap) return complete(AdShowResult::Failed);
    ++_interAfterFailShowCountForCurrentLevel;
  }
  if (PersistenceManager::Get(AdPersistedTypes::InterstitialTestAutoSuccess)) return complete(AdShowResult::Success);
  // The result can be ignored, as TryStart has already completed with Failed when it returns
  // false.
  TryStart(callerInfo, complete);
}

void InterstitialAdHelper::OnHidden() {
  ReportWatched();
  PersistenceManager::Set(AdPersistedTypes::ActiveSessionShownInterstitialAdCount, GetActiveSessionShownAdCount() + 1);
  InvokeOnce(_currentOnCompleteAction, AdShowResult::Success);
  LoadNext();
}

}  // namespace belay::economy
