/*
 * Drives the loading bar from the start of initialization to the first scene. Initialize stops at
 * the connection screen while offline and is run again from there; once online it starts the
 * Initializer, whose progress and completion come back through callbacks. The bar stays still
 * while the logo plays, and completion fills it and loads the next scene.
 */
#include "framework/launch/loading_scene_controller.h"

#include "config/config_system.h"
#include "engine/core/random.h"
#include "framework/game_hooks.h"
#include "framework/launch/connection_problems.h"
#include "framework/launch/initial_analytics_events.h"
#include "framework/launch/vanu_log_handler.h"
#include "framework/scenes/scene_handler.h"
#include "framework/screens/screen_manager.h"
#include "framework/startup/initializer.h"

namespace belay::inline framework {

void LoadingSceneController::Initialize() {
  VanuLogHandler::SetVanuLogger();
  InitialAnalyticsEvents::Init();

  const bool online = NetworkChecker::IsNetworkAvailable();
  splashScreen->SetActive(online);
  splashCanvasGroup->SetActive(online && LoadingSceneData::IsVanuLogoEnabled);
  if (!online) {
    Log::Error("No internet connection");
    // Returning here keeps the steps below from running until there is a connection, so retries do
    // not subscribe twice.
    return ScreenManager::ShowScreen(ScreenType::ConnectionProblemsScreenInitial,
                                     [self = Handle<LoadingSceneController>(this)] { self->Initialize(); });
  }

  Initializer::RegisterHolderInitializationComplete(
      [self = Handle<LoadingSceneController>(this)] { self->OnInitializerComplete(); });
  Initializer::OnInitializerProgress.Subscribe(this, [this](float progress) { OnInitializerProgress(progress); });
  Initializer::Initialize({});

  _splashEnded = !LoadingSceneData::IsVanuLogoEnabled;
  if (!_splashEnded) PlaySplashAnimation();
}

void LoadingSceneController::PlaySplashAnimation() {
  splashLogo->alpha = 0;
  Sequence(this)
      .Insert(0, TweenAlpha(*splashLogo, 1, 0.3f))
      .Insert(0.5f, TweenScale(*splashLogo, splashLogo->scale + 0.05f, 1))
      .Append(TweenAlpha(*splashCanvasGroup, 0, 0.5f))
      .AppendCallback([this] {
        splashCanvasGroup->SetActive(false);
        _splashEnded = true;
        // Reports that came during the logo were only remembered, so the bar catches up with the
        // latest one here.
        OnInitializerProgress(_lastProgress);
      });
}

void LoadingSceneController::OnInitializerProgress(float progress) {
  _lastProgress = progress;
  if (_isInitializationCompleted || !_splashEnded) return;
  // Each report draws its own duration, so the bar does not move at one even pace.
  progressSlider->TweenTo(progress, Random::Cosmetic().Range(0.7f, 1.3f)).SetEase(Ease::Linear);
}

void LoadingSceneController::OnInitializerComplete() {
  // Set before the last tween, so that a late report cannot pull the bar back from 1.
  _isInitializationCompleted = true;
  progressSlider->TweenTo(1, 0.05f).SetEase(Ease::Linear).OnComplete(LoadNextScene);
}

void LoadingSceneController::LoadNextScene() {
  // With a SagaStartLevel of 10, level 9 goes straight into the game and level 10 opens the menu.
  const bool beforeTheMap = Hooks().levelIndex() < ConfigSystem::GetInt(ConfigKey::SagaStartLevel);
  SceneHandler::LoadScene(beforeTheMap ? SceneType::Game : SceneType::Menu, "Loading Scene Controller", true);
}

}  // namespace belay::inline framework
