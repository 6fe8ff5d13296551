#pragma once

#include "driver/play.h"
#include "gameplay/controller/game_controller.h"
#include "support/scenario.h"

namespace belay::test {

// A player who has got to that level, before the map opens, with 60 seconds for it.
class LevelScenario : public Scenario {
 public:
  explicit LevelScenario(int level) {
    options.preferences = {fmt::format("MainLevelIndex={}", level)};
    options.tunables = {"SagaStartLevel=1000"};
    std::string times;
    for (int file = 1; file <= level + 1; ++file) times += fmt::format(R"({{"level":{},"levelTime":60}},)", file);
    times.pop_back();
    options.tunables.push_back(R"(LevelTimeOverrides={"levelTimeOverrides":[)" + times + "]}");
  }

  // The script begins with the board ready.
  void LaunchIntoLevel(const Script& script) {
    Launch([&](Driver& game) {
      driver::EnterLevel(game);
      script(game);
    });
  }
};

inline gameplay::GameController& Level() { return *gameplay::GameController::instance(); }

// Waits half a second to see.
inline bool ClockRuns(Driver& game) {
  const float before = Level().levelTimeRemaining;
  game.Wait(0.5f);
  return Level().levelTimeRemaining < before;
}

// A parameter of the last such analytics event.
inline std::string Reported(std::string_view event, std::string_view key) {
  const std::vector<driver::SentEvent> events = driver::SentEvents(event);
  const Value* value = events.empty() ? nullptr : events.back().parameters.Find(key);
  return value ? value->ToText() : "(absent)";
}

}  // namespace belay::test
