/*
 * Attaches behaviour to the buttons that the view builders have stored in the handles, so those
 * must be set before OnStart or PrepareOnce runs. The default result screens raise a game event
 * and leave the next step to its handlers, while the two level screens load the game scene
 * themselves.
 */
#include "gameplay/screens/level_screens.h"

#include "config/config_system.h"
#include "framework/events/game_event_hub.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {
namespace {

void TriggerOnClick(VanuButton& button, GameEventType event) {
  button.onClick.Subscribe(button, [event] { GameEventHubHelper::TriggerEvent(event); });
}

void LoadGameOnClick(VanuButton& button) {
  button.onClick.Subscribe(button, [] { SceneHandler::LoadScene(SceneType::Game, "", true); });
}

}  // namespace

void BoosterInfoScreen::OnStart() {
  for (const auto& button : {closeButton, bgTint}) button->onClick.Subscribe(this, [this] { HideScreen(); });
}

void InfoScreen::OnEnable() {
  // Subscribed for the enabled period only, so a hidden screen does not react to booster changes.
  BoosterController::OnBoosterStateChanged.Subscribe(WhileEnabled(), [this](BoosterType, BoosterStateChange change) {
    if (IsSelected(change.newState)) HideScreen();
  });
}

void FailScreen::OnStart() {
  // The attempt number must exceed the setting: with a setting of 2, Skip first appears on attempt
  // 3.
  skipButton->GetNode().SetActive(LevelHelper::GetLevelAttemptNumber() >
                                  ConfigSystem::GetInt(ConfigKey::NoEgoSkipStartAttempt));
  TriggerOnClick(*retryButton, GameEventType::LevelRetry);
  TriggerOnClick(*skipButton, GameEventType::LevelSkip);
}

void SuccessScreen::OnStart() { TriggerOnClick(*claimButton, GameEventType::LevelSuccessFlowComplete); }

void LevelFailScreen::PrepareOnce() { LoadGameOnClick(*retryButton); }

void LevelSuccessScreen::PrepareOnce() { LoadGameOnClick(*continueButton); }

}  // namespace belay::gameplay
