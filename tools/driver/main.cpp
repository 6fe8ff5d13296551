/*
 * Turns the command line into Options, starts the driver and feeds it standard input, answering
 * each line that is not blank with one JSON object. A command that throws is answered with its
 * error and the loop goes on, so a caller can pair answers with commands. One failed command is
 * enough to make the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "driver/driver.h"
#include "engine/core/record.h"
#include "engine/core/strings.h"
#include "engine/platform/application.h"

namespace belay::driver {
namespace {

Vec2 ParseSize(const std::string& text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  // A side that is no number becomes 0 and is refused below. For "540" alone, front and back are
  // the same side, so the count has to be checked too.
  const Vec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
  if (sides.size() != 2 || size.x < 1 || size.y < 1) throw CLI::ValidationError("--size", "expected WxH");
  return size;
}

// True when every command succeeded.
bool Serve(Driver& game) {
  bool allOk = true;
  for (std::string line; std::getline(std::cin, line);) {
    if (Trim(line).empty()) continue;
    Parameters answer{{"ok", true}};
    try {
      answer.SetAll(game.Run(line));
    } catch (const std::exception& exception) {
      answer = {{"ok", false}, {"error", exception.what()}};
      allOk = false;
    }
    // The flush matters: a caller that waits for each answer before sending its next command would
    // otherwise hang.
    std::cout << ToJson(answer) << std::endl;
  }
  Application::Shutdown();
  return allOk;
}

}  // namespace
}  // namespace belay::driver

int main(int argc, char** argv) {
  using namespace belay::driver;
  Options options;
  CLI::App cli("Plays Belay without a window: one command per line in, one line of JSON out.");
  cli.add_option("--data-dir", options.dataFolder, "Where the game keeps its data")->required();
  cli.add_option("--seed", options.seed, "Seed of the random source");
  cli.add_option("--clock", options.clock,
                 "The device clock at launch, in seconds since 1970; local time is UTC unless TZ is set");
  // Parsed inside the callback, so that a bad size is reported by CLI11 like any other wrong
  // argument.
  cli.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window in pixels, as WxH");
  cli.add_option("--notch", options.notch, "Pixels of the top edge that a notch covers");
  cli.add_option("--set", options.tunables, "Tunable=value: overrides a local default");
  cli.add_option("--pref", options.preferences, "KEY=value: stores a preference before start-up");
  cli.add_option("--service", options.services, "NAME=ok|fail|silent");
  CLI11_PARSE(cli, argc, argv);

  try {
    Driver game(options);
    return Serve(game) ? 0 : 1;
  } catch (const DriverError& error) {
    std::cerr << "belay-drive: " << error.what() << '\n';
    return 1;
  }
}
