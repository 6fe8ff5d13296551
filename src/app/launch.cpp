#include "app/launch.h"

#include "engine/core/random.h"
#include "engine/platform/application.h"

namespace belay::app {

bool Launch(const LaunchOptions& options) {
  Application::SetInfo({.id = "com.vanu.belay", .version = "1.0.0", .dataFolder = options.dataFolder});
  Random::Seed(options.seed);
  Invoke(options.beforeStart);
  return true;
}

}  // namespace belay::app
