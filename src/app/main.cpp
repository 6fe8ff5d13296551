/*
 * Reads the command line, then opens the window with a callback that launches the game or the
 * level editor. Bad options and a missing default level folder end the program before any window
 * opens.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/launch.h"
#include "engine/core/resources.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
  using namespace belay;

  std::string dataFolder;
  CLI::App options("Belay: untangle the climbers' ropes before time runs out.", "belay");
  options.set_version_flag("--version", std::string("Belay ") + app::kVersion);
  options.add_option("--data-dir", dataFolder, "Keep progress and logs here instead of in your user data folder")
      ->type_name("DIR");
  std::string editorFolder;
  // The folder may be left out, so the option's presence and an empty editorFolder together mean a
  // bare --editor.
  const CLI::Option* editor =
      options.add_option("--editor", editorFolder, "Edit the level files in this folder (by default, the main levels)")
          ->type_name("[DIR]")
          ->expected(0, 1);
  CLI11_PARSE(options, argc, argv);
  // From share/belay in a build folder up to the repository.
  if (*editor && editorFolder.empty()) {
    editorFolder = (Resources::Folder() / "../../../assets/levels/MainLevels1").lexically_normal();
    if (!std::filesystem::is_directory(editorFolder)) {
      return options.exit(CLI::ValidationError("--editor", "an installed game has no level files; name a folder"));
    }
  }

  return RunWindow("Belay", [&] {
    if (dataFolder.empty()) dataFolder = UserDataFolder(app::kApplicationId);
    // Each draw gives 32 bits, so two of them fill the 64-bit seed.
    std::random_device entropy;
    // If no data folder can be found, the callback returns false without calling Launch.
    return !dataFolder.empty() &&
           app::Launch(
               {.dataFolder = dataFolder, .seed = uint64_t{entropy()} << 32 | entropy(), .editorFolder = editorFolder});
  });
}
