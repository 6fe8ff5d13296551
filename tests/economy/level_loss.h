#pragma once

#include "driver/board.h"
#include "support/scenario.h"

namespace belay::test {

// A touch on a climber starts the clock.
inline void RunOutOfTime(Driver& game) {
  game.TapAt(driver::EndPoint(0));
  game.Until(
      "the offer", [] { return IsScreenOpen("EndGameOfferScreen"); }, 300);
}

inline void Decline(Driver& game) {
  game.UntilButton("NoThanks");
  while (CanTap("NoThanks")) {
    game.Tap("NoThanks");
    game.Wait(0.4f);
  }
}

}  // namespace belay::test
