#pragma once

#include "driver/counters.h"
#include "driver/play.h"
#include "support/scenario.h"

namespace belay::test {

// As driver::Play, but joining every event that is free and checking the counters at each quiet menu.
inline void PlayKeenly(Driver& game, int levels) {
  for (int level = 0; level < levels; ++level) {
    driver::PressOnUntil(game, "a level", [&] {
      if (CanTap("Join")) game.Tap("Join");
      if (driver::IsMenuQuiet()) driver::CheckCounters(game);
      return driver::IsBoardReady();
    });
    driver::Play(game, 1);
  }
}

}  // namespace belay::test
