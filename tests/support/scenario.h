#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/events.h"
#include "driver/sight.h"
#include "support/processes.h"

namespace belay::test {

using driver::CanTap;
using driver::Driver;
using driver::IsScreenOpen;
using driver::SentEvents;
using driver::ShowsText;

// One player's device. Each launch runs the whole game in a process of its own on the same data folder, a minute
// after the last one ended. Expectations work inside a launch, but what it writes to variables stays there.
class Scenario {
 public:
  using Script = std::function<void(Driver& game)>;

  Scenario();

  // For the next launch. Its preferences are stored once, and then cleared from here.
  driver::Options options;
  // Whether a logged error is expected; otherwise it fails the test.
  bool allowErrors = false;

  // Plays the script, then quits as the game would.
  void Launch(const Script& script);
  // Plays the script, then dies on the spot.
  void LaunchAndKill(const Script& script);

 private:
  void Play(const Script& script, bool quitCleanly);

  ScratchFolder _folder;
};

}  // namespace belay::test
