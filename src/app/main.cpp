#include <CLI/CLI.hpp>
#include <random>

#include "app/launch.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
  using namespace belay;

  std::string dataFolder;
  CLI::App options("Belay: untangle the climbers' ropes before time runs out.", "belay");
  options.set_version_flag("--version", std::string("Belay ") + app::kVersion);
  options.add_option("--data-dir", dataFolder, "Keep progress and logs here instead of in your user data folder")
      ->type_name("DIR");
  CLI11_PARSE(options, argc, argv);

  return RunWindow("Belay", [&] {
    if (dataFolder.empty()) dataFolder = UserDataFolder(app::kApplicationId);
    std::random_device entropy;
    return !dataFolder.empty() &&
           app::Launch({.dataFolder = dataFolder, .seed = uint64_t{entropy()} << 32 | entropy()});
  });
}
