/*
 * Packs a folder of levels from the command line, printing the message of a failure to stderr and
 * returning 1.
 */
#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "framework/content/content_catalog.h"

int main(int argc, char** argv) {
  std::filesystem::path source, destination;
  std::string version;
  CLI::App app("Packs a folder of levels into bundles and their catalog.");
  app.add_option("source", source, "The folder to pack, such as assets/levels")->required();
  app.add_option("destination", destination, "The folder to write into")->required();
  app.add_option("--publish", version, "Lay the files out as a web server's root, under this catalog version");
  CLI11_PARSE(app, argc, argv);

  try {
    // Without --publish the bundles go straight into the destination; with it they go into a
    // subfolder built from the application id and version.
    if (!version.empty()) destination /= belay::GetCdnPath(belay::app::kApplicationId, version);
    belay::PackContent(source, destination);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
