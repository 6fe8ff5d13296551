/*
 * Maps the first word of a command line to a function that acts on the game. Driver::Run looks the
 * word up and passes on the rest as Arguments, which a command reads from the left, and an answer
 * that it may fill; commands that merely act leave the answer empty. Failures are thrown as
 * DriverError instead of being written to the answer. Longer commands are functions of their own,
 * short ones lambdas in the table.
 */
#include "driver/commands.h"

#include "driver/board.h"
#include "driver/monkey.h"
#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace belay::driver {
namespace {

// Scene and screen names are single words, while a button's takes the rest of the line and so may
// hold blanks.
void Until(Driver& game, Arguments& arguments, Parameters&) {
  const std::string kind = arguments.Word();
  if (kind == "scene") return game.UntilScene(arguments.Word());
  if (kind == "screen") return game.UntilScreen(arguments.Word());
  if (kind == "button") return game.UntilButton(arguments.Rest());
  throw DriverError("until takes scene, screen or button");
}

void State(Driver&, Arguments&, Parameters& answer) {
  Value::List buttons;
  for (const SeenButton& button : ReachableButtons()) {
    buttons.push_back(Parameters{{"name", button.name},
                                 {"text", button.text},
                                 {"x", RoundToInt(button.point.x)},
                                 {"y", RoundToInt(button.point.y)}});
  }
  answer.SetAll({{"scene", Scenes::CurrentName()},
                 {"screens", OpenScreenNames()},
                 {"buttons", buttons},
                 {"texts", VisibleTexts()},
                 {"errors", Log::Errors()}});
  // Adds to the same answer and leaves it as it is when no board is up, so the board's keys may be
  // missing.
  DescribeBoard(answer);
}

void Stats(Driver& game, Arguments&, Parameters& answer) {
  // Taking the times empties the driver's store, so the figures cover the frames since the last
  // call. They must be sorted before percentile indexes them.
  std::vector<float> times = game.TakeFrameTimes();
  std::ranges::sort(times);
  // Rounds down to an index: with 200 times, 50 gives 99, 99 gives 197 and 100 gives the last,
  // 199. The empty case is caught first because size() - 1 would wrap round.
  const auto percentile = [&](size_t percent) { return times.empty() ? 0 : times[(times.size() - 1) * percent / 100]; };
  answer = {
      {"frames", static_cast<int>(times.size())}, {"frame_ms_p50", percentile(50)},
      {"frame_ms_p99", percentile(99)},           {"frame_ms_max", percentile(100)},
      {"objects", Object::LivingCount()},         {"rss_mb", static_cast<float>(Device::Memory().resident) / (1 << 20)},
      {"draw_calls", Renderer::LastDrawCalls()}};
}

void Shot(Driver&, Arguments& arguments, Parameters&) {
  const std::string path = arguments.Rest();
  if (!Renderer::SaveScreenshot(path)) throw DriverError("could not draw to " + path);
}

}  // namespace

const std::map<std::string, Command>& Commands() {
  // Built on the first call and kept for the program's life, so iterators and references into it
  // stay good. The lambdas capture nothing, which is what lets them become plain function
  // pointers.
  static const std::map<std::string, Command> commands = {
      {"wait", [](Driver& game, Arguments& arguments, Parameters&) { game.Wait(arguments.Number()); }},
      {"until", Until},
      {"state", State},
      {"tap", [](Driver& game, Arguments& arguments, Parameters&) { game.Tap(arguments.Rest()); }},
      {"press", [](Driver& game, Arguments& arguments, Parameters&) { game.TapWhenReady(arguments.Rest()); }},
      {"scroll", [](Driver& game, Arguments& arguments, Parameters&) { game.ScrollTo(arguments.Rest()); }},
      {"down", [](Driver& game, Arguments& arguments, Parameters&) { game.Down(arguments.Point()); }},
      {"move", [](Driver& game, Arguments& arguments, Parameters&) { game.Move(arguments.Point()); }},
      {"up", [](Driver& game, Arguments&, Parameters&) { game.Up(); }},
      {"key", [](Driver& game, Arguments& arguments, Parameters&) { game.Key(arguments.Rest()); }},
      {"type", [](Driver& game, Arguments& arguments, Parameters&) { game.Type(arguments.Rest()); }},
      {"clock", [](Driver&, Arguments& arguments, Parameters&) { WallClock::Shift(arguments.WholeNumber()); }},
      {"pause", [](Driver&, Arguments&, Parameters&) { Application::SetPaused(true); }},
      {"resume", [](Driver&, Arguments&, Parameters&) { Application::SetPaused(false); }},
      {"service", ServiceCommand},
      {"pref", PrefCommand},
      {"events", EventsCommand},
      {"solve",
       [](Driver& game, Arguments& arguments, Parameters&) {
         // A bare solve plays evenly; solve 0 has a seed and plays unevenly.
         Solve(game, arguments.IsEmpty() ? std::nullopt : std::optional<uint64_t>(arguments.WholeNumber()));
       }},
      {"enter", [](Driver& game, Arguments&, Parameters&) { EnterLevel(game); }},
      {"play",
       [](Driver& game, Arguments& arguments, Parameters&) { Play(game, static_cast<int>(arguments.WholeNumber())); }},
      {"monkey", [](Driver& game, Arguments& arguments,
                    Parameters&) { Monkey(game, static_cast<int>(arguments.WholeNumber()), Random::Game().Next()); }},
      {"stats", Stats},
      {"shot", Shot},
  };
  return commands;
}

}  // namespace belay::driver
