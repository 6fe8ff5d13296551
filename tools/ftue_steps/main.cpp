/*
 * Passes the two paths to the helper, reports whether it updated anything, and turns an exception
 * into a message on stderr and exit code 1. Relative defaults resolve against the working
 * directory.
 */
#include <CLI/CLI.hpp>

#include "analytics/analytics_ftue.h"

int main(int argc, char** argv) {
  std::filesystem::path data = "assets/data/AnalyticsFTUEData.json", source = "src";
  CLI::App app("Orders the first-minutes steps by index and writes their enumeration.");
  app.add_option("--data", data, "The steps' data file")->capture_default_str();
  app.add_option("--source", source, "The source folder")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  try {
    fmt::print("{}\n", belay::AnalyticsFTUEHelper::UpdateSteps(data, source) ? "Updated" : "Already up to date");
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
