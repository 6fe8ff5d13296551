#include "app/launch.h"

#include "app/startup_registry.h"
#include "app/tables.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"

namespace belay::app {

bool Launch(const LaunchOptions& options) {
  Application::SetInfo({.id = kApplicationId, .version = kVersion, .dataFolder = options.dataFolder});
  Random::Seed(options.seed);
  if (!Preferences::Open(options.dataFolder)) return false;
  Invoke(options.beforeStart);

  FillHooks();
  RegisterViews();
  StartupRegistry::Run(StartupPhase::BeforeFirstScene);
  Scenes::Load("Initial");
  Scenes::RunPendingLoad();
  StartupRegistry::Run(StartupPhase::AfterFirstScene);
  return true;
}

}  // namespace belay::app
