#include "app/launch.h"

#include "app/startup_registry.h"
#include "app/tables.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "gameplay/editor/editor_scene.h"

namespace belay::app {

bool Launch(const LaunchOptions& options) {
  Application::SetInfo({.id = kApplicationId, .version = kVersion, .dataFolder = options.dataFolder});
  Random::Seed(options.seed);
  KeepNewFilesPrivate();
  if (!Preferences::Open(options.dataFolder)) return false;
  MakePrivate(options.dataFolder);
  // First, so that what comes before the start is checked as the game would check it.
  FillHooks();
  Invoke(options.beforeStart);

  RegisterViews();
  // The editor starts none of the services: it is no play session, and leaves the player's progress alone.
  if (!options.editorFolder.empty()) {
    gameplay::OpenLevelEditor(options.editorFolder);
    Scenes::RunPendingLoad();
    return true;
  }
  StartupRegistry::Run(StartupPhase::BeforeFirstScene);
  Scenes::Load("Initial");
  Scenes::RunPendingLoad();
  StartupRegistry::Run(StartupPhase::AfterFirstScene);
  return true;
}

}  // namespace belay::app
