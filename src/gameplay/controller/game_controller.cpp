/*
 * Sets a level going on the board handed to Init and runs its countdown. Init fills the tally and
 * subscribes before it raises LevelStart, because that event's parameters come from the tally and
 * one of the new handlers listens for it. Taps, boosters and closing screens reach the clock
 * through StartTimer, which decides whether it may run. OnUpdate takes the time down and calls
 * LevelFail at zero, while OnRopeElementDestroyed calls LevelSuccess once the last rope is gone.
 */
#include "gameplay/controller/game_controller.h"

#include "config/config_system.h"
#include "economy/ads/ad_manager_adapter.h"
#include "engine/platform/display.h"
#include "engine/scene/camera.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_event_hub.h"
#include "framework/input/input_controller_base.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/board/climber_slot.h"
#include "gameplay/board/movable.h"
#include "gameplay/board/rope_element.h"
#include "gameplay/boosters/booster_button.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/boosters/booster_panel_position_fixer.h"
#include "gameplay/hud/hypercharge_overlay.h"
#include "gameplay/hud/ui_manager.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/hypercharge/hyper_charge_helper.h"
#include "live_events/hypercharge/hyper_charge_in_game_screen_parameters.h"
#include "live_events/multipliers/multiplier_manager.h"

// The start of a level and its countdown. How it ends is in game_controller_endings.cpp.
namespace belay::gameplay {
namespace {

// Past this level, every other one has less time.
constexpr int kLastGenerousLevel = 40;
constexpr float kOddLevelPenalty = 10;

// A screen listed here has to be in IsIntroduction as well, or closing it would start the clock
// before the player has moved.
constexpr std::pair<BoosterType, ScreenType> kBoosterIntroductions[] = {
    {BoosterType::RopeCutter, ScreenType::Booster1InfoScreen},
    {BoosterType::TimeFreeze, ScreenType::Booster2InfoScreen}};

bool IsIntroduction(ScreenType type) {
  return type == ScreenType::HyperChargeInGameScreen || type == ScreenType::Booster1InfoScreen ||
         type == ScreenType::Booster2InfoScreen;
}

}  // namespace

// Reuses the base's single controller; the cast gives null when that controller is of another
// class.
Handle<GameController> GameController::instance() { return dynamic_cast<GameController*>(Instance().Get()); }

int GameController::EGO_REWARDED_REWARD_AMOUNT() { return ConfigSystem::GetInt(ConfigKey::EgoRewardedTimeAmount); }

int GameController::LevelFolder() {
  return PersistenceManager::Get(LevelHelper::PersistedTypes::LevelFolderDebugOverride);
}

void GameController::SetLevelFolder(int folder) {
  PersistenceManager::Set(LevelHelper::PersistedTypes::LevelFolderDebugOverride, folder);
}

void GameController::Init(std::vector<Handle<Movable>> movables, std::vector<Handle<RopeElement>> ropeElements,
                          float levelTime) {
  _hasStarted = true;
  _movables = std::move(movables);
  _ropeElements = std::move(ropeElements);
  SubscribeToPlay();
  SubscribeToEndings();
  BoosterController::AddBoosterBlock(BoosterType::TimeFreeze, BoosterType::TimeFreeze);

  // Level 41 with 60 seconds gets 50, while level 42 keeps its 60. The cut comes before
  // _hasTimeLimit and the tally are set, so both see the shortened time.
  if (LevelIndex() > kLastGenerousLevel && LevelIndex() % 2 == 1) levelTime -= kOddLevelPenalty;
  _hasTimeLimit = levelTime > 0;
  _tally.levelTime = levelTimeRemaining = levelTime;
  // A rope with isDoubleClimber counts as a rope element but not as a couple.
  // OnRopeElementDestroyed applies the same test, so the completed counts can reach these totals.
  for (const Handle<RopeElement>& rope : _ropeElements) {
    ++_tally.ropeElementCount;
    if (!rope->isDoubleClimber) ++_tally.characterFlagCoupleCount;
  }

  UIManager& hud = *UIManager::instance();
  hud.Init(_hasTimeLimit, LevelHelper::GetLevelIndex());
  hud.UpdateTimeRemainingText(levelTime);
  OpenBoosterIntroductions();
  GameEventHubHelper::TriggerEvent(GameEventType::LevelStart, GetLevelStartParameters(),
                                   GetLevelStartAnalyticParameters());
  // Offered from the third attempt on.
  if (LevelHelper::GetLevelAttemptNumber() > 2) hud.EnableSkipButton();
}

void GameController::SubscribeToPlay() {
  // Answers the event that Init itself raises, and keeps the multiplier for the completion screen
  // and the end parameters. Without one in the event it is 1.
  GameEventHubHelper::Register(this, GameEventType::LevelStart, {.distribute = [this](Parameters& parameters) {
                                 _tally.multiplierAmount =
                                     live_events::MultiplierGameEventKeys::MultiplierAmount.GetOr(parameters, 1);
                               }});
  ScreenManager::OnScreenOpened.Subscribe(this, [this](ScreenType) { StopTimer(); });
  ScreenManager::OnScreenClosed.Subscribe(this, [this](ScreenType type) {
    if (!IsIntroduction(type)) StartTimer();
  });
  BoosterController::OnBoosterUsed.Subscribe(this, [this](BoosterType type) { OnBoosterUsed(type); });
  for (const Handle<Movable>& movable : _movables) {
    movable->onMovableTapped.Subscribe(this, [this](Movable&) { StartTimer(); });
    movable->onMovablePutDown.Subscribe(this, [this](Movable& end) {
      _tally.moveSequence.push_back({end.movableId, end.climberSlot->xCoord, end.climberSlot->yCoord});
    });
  }
}

void GameController::OpenBoosterIntroductions() {
  if (!BoosterPanelPositionFixer::IsBarEnabled()) return;
  for (const auto& [booster, screen] : kBoosterIntroductions) {
    const BoosterButton* button = BoosterController::FindButton(booster);
    if (button && button->Data().OpenLevel == LevelIndex()) ScreenManager::ShowScreen(screen);
  }
}

// The overlay is sized in any case, but input is switched off only for an active hypercharge.
// OnHyperchargeReward switches it on again, so the screen's onComplete has to run.
void GameController::InitializeHypercharge() {
  const Vec2 view = Camera::Main().VisibleRect().Size();
  // Scales the banner's height from canvas units to the camera's: an offset of a tenth of
  // kCanvasHeight becomes a tenth of view.y.
  const float banner = economy::AdManagerAdapter::GetBannerAdOffset() * view.y / kCanvasHeight;
  hyperchargeOverlay->Init(view.x, view.y - banner, banner);
  if (!live_events::HyperChargeHelper::IsHyperChargeActive()) return;
  SetInputEnabled(false);
  CallAfter(
      this, 0.3f, [this] { ShowHypercharge(); }, TimeBase::Real);
}

void GameController::ShowHypercharge() {
  if (hyperchargeOverlay->showOnLevelLoad) hyperchargeOverlay->Fade(true);
  live_events::HyperChargeInGameScreenParameters parameters;
  parameters.targetPositionItems.push_back({Vec3(Camera::Main().VisibleRect().At({0.5f, 0.9f}), 0),
                                            [overlay = hyperchargeOverlay] { overlay->Fade(false); }});
  parameters.is2D = true;
  parameters.onComplete = [controller = Handle<GameController>(this)] { controller->OnHyperchargeReward(); };
  ScreenManager::ShowScreen(ScreenType::HyperChargeInGameScreen, parameters);
}

// Input stays off if the level ended while the screen was up. With 60 seconds left of 60, both the
// clock and the time limit reported at the end become 70. _hasTimeLimit is not worked out again,
// so an untimed level stays untimed.
void GameController::OnHyperchargeReward() {
  SetInputEnabled(!isGameOver);
  _tally.levelTime += LevelTimeDiffForHyperCharge;
  levelTimeRemaining += LevelTimeDiffForHyperCharge;
  UIManager::instance()->UpdateTimeRemainingText(levelTimeRemaining);
  UIManager::instance()->OnHyperChargeActivation();
}

void GameController::SetInputEnabled(bool enabled) {
  InputControllerBase::Instance->SetIsInputEnable(enabled);
  if (!enabled) InputControllerBase::Instance->ClearSelection();
}

bool GameController::IsInPlay() const { return _hasStarted && !isGameOver && !ScreenManager::isAnyPanelOpen(); }

// Does nothing when the clock already runs, a freeze holds it or the level is not in play, so
// callers need no test of their own. The first start that gets through counts as the first move,
// whether a tap, a booster or a closed screen caused it.
void GameController::StartTimer() {
  if (_shouldDecreaseTime || _isFrozen || !IsInPlay()) return;
  _shouldDecreaseTime = true;
  UIManager::instance()->OnTimeStart();
  UIManager::instance()->UpdateTimeRemainingText(levelTimeRemaining);
  if (!std::exchange(_isFirstMoveTriggered, true)) OnFirstMove();
}

void GameController::StopTimer() {
  _shouldDecreaseTime = false;
  UIManager::instance()->OnTimeStop();
}

void GameController::OnUpdate() {
  if (!_shouldDecreaseTime || !_hasTimeLimit) return;
  levelTimeRemaining -= Time::DeltaTime();
  // LevelFail halts the level, which clears _shouldDecreaseTime, so the next frame returns early
  // instead of failing again.
  if (levelTimeRemaining <= 0) LevelFail();
  UIManager::instance()->UpdateTimeRemainingText(levelTimeRemaining);
}

// RopeCutter sets the clock going just as a tap does, while TimeFreeze holds it for
// BoosterFreezeTime seconds. Taps and closed screens cannot restart it meanwhile, because
// StartTimer tests _isFrozen.
void GameController::OnBoosterUsed(BoosterType type) {
  AudioManager::PlayAudio(type == BoosterType::TimeFreeze ? AudioType::FreezeBooster : AudioType::CutBooster);
  if (type == BoosterType::RopeCutter) ++_tally.booster1UseCount;
  if (type != BoosterType::TimeFreeze) return StartTimer();

  ++_tally.booster2UseCount;
  StopTimer();
  _isFrozen = true;
  _freezeRoutine = CallAfter(this, BoosterFreezeTime, [this] {
    // Cleared before StartTimer, which would refuse otherwise. If a screen is open at this moment
    // the clock stays stopped until a later call to StartTimer.
    _isFrozen = false;
    BoosterController::PlayFinished(BoosterType::TimeFreeze);
    StartTimer();
  });
}

// The rope leaves the list first, so an empty list means that the last one is down. After a
// time-out LevelSuccess does nothing, and OnEndGameOfferUsed tests the list again.
void GameController::OnRopeElementDestroyed(RopeElement& rope) {
  std::erase(_ropeElements, Handle<RopeElement>(rope));
  ++_tally.ropeElementCompletedCount;
  if (!rope.isDoubleClimber) ++_tally.characterFlagCoupleCompletedCount;
  if (_ropeElements.empty()) LevelSuccess();
}

Parameters GameController::GetLevelStartParameters() const {
  Parameters parameters = GameControllerBase::GetLevelStartParameters();
  parameters.SetAll(_tally.StartParameters());
  return parameters;
}

GameController::Keys GameController::GetLevelStartAnalyticParameters() const {
  return Joined(GameControllerBase::GetLevelStartAnalyticParameters(), LevelTally::StartKeys());
}

}  // namespace belay::gameplay
