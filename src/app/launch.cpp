#include "app/launch.h"

#include "engine/core/random.h"
#include "engine/platform/application.h"

namespace belay::app {

bool Launch(const LaunchOptions& options) {
  Application::SetInfo({.id = kApplicationId, .version = kVersion, .dataFolder = options.dataFolder});
  Random::Seed(options.seed);
  Invoke(options.beforeStart);
  return true;
}

}  // namespace belay::app
