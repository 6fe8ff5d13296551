/*
 * Ends a level, on the board's own account or in answer to events from the screens. Halt stops
 * play but can be undone, while Settle ends the level once and for all. Running out of time only
 * halts, so that OnEndGameOfferUsed can resume the same board. Success, skip, restart and quit go
 * through Settle, whose result keeps a second ending from being reported. Both store the end type
 * before TriggerSuccess or TriggerFail builds parameters from it.
 */
#include "competitions/league/league_helper.h"
#include "competitions/tournament/tournament_screen_helper.h"
#include "competitions/ui/success/league_level_success_screen_parameters.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/endgame/level_failed_screen_parameters.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/board/movable.h"
#include "gameplay/board/rope_element.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/hud/ui_manager.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_content_helper.h"
#include "gameplay/progress/level_helper.h"
#include "gameplay/screens/level_screen_views.h"
#include "live_events/win_streak_event/win_streak_event_helper.h"

namespace belay::gameplay {
namespace {

void LoadMenu() { SceneHandler::LoadScene(SceneType::Menu, "", true); }

// In challenge mode the category and index are handed over before the load is asked for, so the
// same challenge level can be played again.
void ReloadLevel() {
  if (ChallengeModeAdapter::IsChallengeMode()) {
    ChallengeModeAdapter::HandOver(ChallengeModeAdapter::GetLevelCategory(),
                                   ChallengeModeAdapter::ChallengeLevelIndex());
  }
  SceneHandler::LoadScene(SceneType::Game, "", true);
}

// The ad's result is ignored, so the menu loads whatever the ad reports.
void LoadMenuAfterAd(const char* triggerId) {
  economy::AdManagerAdapter::ShowInterstitialAd({triggerId, ""}, [](economy::AdShowResult) { LoadMenu(); });
}

void SetAfterWin(bool afterWin) { SceneHandler::SetSceneLoadParameter(SceneLoadParametersKeys::AfterWin, afterWin); }

// Only the first reward's amount is used, always as Currency1, and a level without rewards gives
// 0. LevelSuccess grants this sum and ShowLevelComplete displays it, so both have to get it from
// here.
RewardData CoinReward(int level) {
  const std::vector<RewardData> rewards = LevelHelper::GetRewardDataForLevel(level);
  return {InventoryItemType::Currency1, rewards.empty() ? 0 : rewards.front().Amount};
}

}  // namespace

void GameController::SubscribeToEndings() {
  const auto on = [this](GameEventType event, std::function<void(Parameters&)> handler) {
    GameEventHubHelper::Register(this, event, {.distribute = std::move(handler)});
  };
  on(GameEventType::LevelSuccess, [this](Parameters& parameters) { ShowLevelComplete(parameters); });
  on(GameEventType::LevelSuccessFlowComplete, [](Parameters&) { LoadMenuAfterAd("success"); });
  on(GameEventType::EndGameOfferUsed, [this](Parameters& parameters) { OnEndGameOfferUsed(parameters); });
  on(GameEventType::LevelRetry, [](Parameters&) { ReloadLevel(); });
  on(GameEventType::LevelSkip, [this](Parameters&) { LevelSkip(); });
  on(GameEventType::ReturnHome, [](Parameters&) { LoadMenu(); });
  on(GameEventType::Quit, [this](Parameters& parameters) { OnQuit(parameters); });
  // Whoever changes the scene, nothing that lands during the transition may count.
  SceneHandler::OnSceneUnload.Subscribe(this, [this](SceneType) { Settle(_gameEndType); });
}

// Sets both flags directly instead of calling Settle, so no end type is stored and later calls to
// the ending methods return at once.
void GameController::OnLevelLoadFailed() {
  isGameOver = _isSettled = true;
  LevelContentHelper::DiscardLevelData();
  UIManager::instance()->GetNode().SetActive(false);
  ShowLevelLoadFailure(Scenes::Root(), ReloadLevel, LoadMenu);
}

// isGameOver goes up first, so that StartTimer refuses from here on. It may run twice in one
// level, as when the player quits after a time-out; the later end type then replaces Fail.
void GameController::Halt(std::string gameEndType) {
  isGameOver = true;
  _gameEndType = std::move(gameEndType);
  StopTimer();
  for (const Handle<Movable>& movable : _movables) {
    // A movable can be gone before the level ends, and its handle is then empty.
    if (movable) movable->CancelDrag();
  }
  SetInputEnabled(false);
  // A level's end is a quiet moment, and what it settles is worth keeping through a power cut.
  Preferences::SaveDurably();
}

// The exchange lets only the first caller through. The freeze is stopped so that its callback does
// not report PlayFinished for a level that is over. Halt leaves it alone, since a halted level may
// go on.
bool GameController::Settle(std::string gameEndType) {
  if (std::exchange(_isSettled, true)) return false;
  _freezeRoutine.Stop();
  Halt(std::move(gameEndType));
  return true;
}

// After a time-out isGameOver is set but the level is not settled, so both are tested. Without the
// first test, a rope that came down behind the offer would win the level there.
void GameController::LevelSuccess() {
  if (isGameOver || !Settle(GameEndType::Success)) return;
  SetAfterWin(true);
  UIManager::instance()->DisableHud();
  AudioManager::PlayAudio(AudioType::LevelSuccess);
  InventoryHelper::AddInventoryItem(CoinReward(LevelIndex()), "success", "", true);
  TriggerSuccess();
}

// A skip raises the same event as a win, so this handler serves both, and GameEndType tells the
// screen which it was.
void GameController::ShowLevelComplete(const Parameters& parameters) {
  competitions::LeagueLevelSuccessScreenParameters screen;
  screen._multiplierAmount = _tally.multiplierAmount;
  screen._rewardData = CoinReward(LevelIndex());
  screen.GameEndType = _gameEndType;
  if (const std::optional<int> trophies = competitions::LeagueHelper::ProgressAmountKey.Get(parameters)) {
    screen._gainedCollectibles.push_back({meta::CollectibleType::Trophy, *trophies});
  }
  ScreenManager::ShowScreen(competitions::TournamentScreenHelper::GetCompleteScreenForTournament(), screen);
}

// Halts without settling, since the offer may bring the level back. The event goes out before the
// player answers, so a level that is continued and times out again reports another failure.
void GameController::LevelFail() {
  if (isGameOver) return;
  Halt(GameEndType::Fail);
  for (const Handle<RopeElement>& rope : _ropeElements) rope->PlayFailAnimation();
  AudioManager::PlayAudio(AudioType::LevelFail);
  SetAfterWin(false);
  TriggerFail();
  UIManager::instance()->ShowLevelControls(false);

  economy::LevelFailedScreenParameters screen;
  screen.attemptCount = LevelHelper::GetLevelAttemptNumber();
  screen.failReason = economy::LevelFailReason::Time;
  screen.coinPrize = EGO_COIN_PRIZE;
  screen.rewardedRewardAmount = EGO_REWARDED_REWARD_AMOUNT();
  screen.coinRewardAmount = EGO_COIN_REWARD_AMOUNT;
  ScreenManager::ShowScreen(ScreenType::EndGameOfferScreen, screen);
}

void GameController::OnEndGameOfferUsed(const Parameters& parameters) {
  if (_isSettled) return;
  const bool paidCoins =
      economy::EndGameOfferAcceptParameters::AcceptType.Get(parameters) == economy::EGOAcceptType::Coin;
  // Replaces the remaining time rather than adding to it: a clock that ended at -0.02 restarts at
  // exactly 30 when paid with coins. The tally's levelTime is untouched, so the reported limit
  // leaves out continues.
  levelTimeRemaining = static_cast<float>(paidCoins ? EGO_COIN_REWARD_AMOUNT : EGO_REWARDED_REWARD_AMOUNT());
  ++(paidCoins ? _tally.coinEgoUseCount : _tally.rewardEgoUseCount);
  // Comes before StartTimer, which refuses while the game is over. If the offer screen still
  // counts as open, the clock waits for it to close.
  isGameOver = false;
  UIManager::instance()->UpdateTimeRemainingText(levelTimeRemaining);
  UIManager::instance()->ShowLevelControls(true);
  StartTimer();
  SetInputEnabled(true);
  for (const Handle<RopeElement>& rope : _ropeElements) rope->PlayIdleAnimation();
  // The last rope may have come down while the level was halted, when LevelSuccess did nothing.
  if (_ropeElements.empty()) LevelSuccess();
}

// Tests only whether the level is settled, so a skip also works after a time-out. It counts as a
// win for the next scene but adds no coins here.
void GameController::LevelSkip() {
  if (!Settle(GameEndType::Skip)) return;
  SetAfterWin(true);
  TriggerSuccess();
  LoadMenu();
}

// Reported as a failure with the Restart type, before the scene that holds this controller is
// replaced.
void GameController::LevelRestart() {
  if (!Settle(GameEndType::Restart)) return;
  TriggerFail();
  ReloadLevel();
}

void GameController::OnQuit(const Parameters& parameters) {
  if (!Settle(GameEndType::Quit)) return;
  // The win-streak event shows the loss first, and then leaves the scene itself.
  if (!live_events::WinStreakEventHelper::FailedKey.GetOr(parameters, false)) LoadMenuAfterAd("quit");
  TriggerFail();
}

void GameController::TriggerSuccess() {
  GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, GetLevelSuccessParameters(),
                                   GetLevelSuccessAnalyticParameters());
}

void GameController::TriggerFail() {
  GameEventHubHelper::TriggerEvent(GameEventType::LevelFail, GetLevelFailParameters(),
                                   GetLevelFailAnalyticParameters());
}

// Reads _gameEndType, so Halt or Settle has to come before the event is raised.
Parameters GameController::GetLevelSuccessParameters() const {
  Parameters parameters = GameControllerBase::GetLevelSuccessParameters();
  parameters.SetAll(_tally.EndParameters(_gameEndType));
  return parameters;
}

Parameters GameController::GetLevelFailParameters() const {
  Parameters parameters = GameControllerBase::GetLevelFailParameters();
  parameters.SetAll(_tally.EndParameters(_gameEndType));
  return parameters;
}

GameController::Keys GameController::GetLevelSuccessAnalyticParameters() const {
  return Joined(GameControllerBase::GetLevelSuccessAnalyticParameters(), LevelTally::EndKeys());
}

GameController::Keys GameController::GetLevelFailAnalyticParameters() const {
  return Joined(GameControllerBase::GetLevelFailAnalyticParameters(), LevelTally::EndKeys());
}

}  // namespace belay::gameplay
