#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "gameplay/boosters/booster_types.h"
#include "gameplay/controller/game_controller_base.h"
#include "gameplay/controller/level_tally.h"

namespace belay::gameplay {

class Climber;
class HyperchargeOverlay;
class Movable;
class RopeElement;

// Runs one level: its countdown, its win or loss, and the ways out of it.
class GameController final : public GameControllerBase {
 public:
  static constexpr int EGO_COIN_PRIZE = 2000;
  // In seconds, as are the next two.
  static constexpr int EGO_COIN_REWARD_AMOUNT = 30;
  static constexpr float BoosterFreezeTime = 6;
  static constexpr float LevelTimeDiffForHyperCharge = 10;

  // Absent outside the game scene.
  static Handle<GameController> instance();
  static int EGO_REWARDED_REWARD_AMOUNT();
  static int LevelFolder();
  static void SetLevelFolder(int folder);

  Handle<HyperchargeOverlay> hyperchargeOverlay;
  // Won, left, or lost and not continued.
  bool isGameOver = false;
  float levelTimeRemaining = 0;
  Event<Climber&> onCorrectClimberTapped;

  // Starts the level on the board that was built.
  void Init(std::vector<Handle<Movable>> movables, std::vector<Handle<RopeElement>> ropeElements, float levelTime);
  // In place of Init when no board could be built: offers to try again or leave. No level starts, so no life is lost.
  void OnLevelLoadFailed();
  // After the camera has been fitted.
  void InitializeHypercharge();

  // Started, not over, and with no screen on top.
  bool IsInPlay() const;

  // The countdown runs only while the level is in play and no time freeze holds it.
  void StartTimer();
  void StopTimer();

  void LevelSuccess();
  void LevelFail();
  void LevelSkip();
  void LevelRestart();

  void OnRopeElementDestroyed(RopeElement& rope);
  void OnQuitScreenOpened() { ++_tally.quitTryCount; }

  Parameters GetLevelStartParameters() const override;
  Parameters GetLevelSuccessParameters() const override;
  Parameters GetLevelFailParameters() const override;
  Keys GetLevelStartAnalyticParameters() const override;
  Keys GetLevelSuccessAnalyticParameters() const override;
  Keys GetLevelFailAnalyticParameters() const override;

 protected:
  void OnUpdate() override;

 private:
  void SubscribeToPlay();
  void OpenBoosterIntroductions();
  void ShowHypercharge();
  void OnHyperchargeReward();
  void OnBoosterUsed(BoosterType type);
  static void SetInputEnabled(bool enabled);

  void SubscribeToEndings();
  // Stops the clock and the board; a continue can undo it.
  void Halt(std::string gameEndType);
  // Ends the level for good. False when it has so ended already.
  bool Settle(std::string gameEndType);
  void TriggerSuccess();
  void TriggerFail();
  void ShowLevelComplete(const Parameters& parameters);
  void OnEndGameOfferUsed(const Parameters& parameters);
  void OnQuit(const Parameters& parameters);

  std::vector<Handle<Movable>> _movables;
  std::vector<Handle<RopeElement>> _ropeElements;
  LevelTally _tally;
  RoutineHandle _freezeRoutine;
  bool _hasStarted = false;
  bool _isSettled = false;
  bool _hasTimeLimit = false;
  bool _isFrozen = false;
  bool _shouldDecreaseTime = false;
  bool _isFirstMoveTriggered = false;
};

}  // namespace belay::gameplay
