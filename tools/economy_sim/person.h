#pragma once

#include "driver/driver.h"
#include "engine/core/enum.h"
#include "engine/core/random.h"
#include "ledger.h"

namespace belay::economy_sim {

BELAY_ENUM(Habit, Free, Ads, Buyer);

// One player: spends nothing and watches no ad, watches every ad offered, or buys the $1.99 offer once.
struct Person {
  Habit habit = Habit::Free;
  // Sets when the player gets stuck on a level; the same for all three.
  uint64_t seed = 1;
  // How unevenly they move the ropes.
  Random chance{1};
  bool hasBought = false;
  // Attempts lost in a row on the level on show.
  int lossesHere = 0;
  // Continues bought or watched on this attempt.
  int continuesHere = 0;
  // The last lost level was bought or watched back.
  bool hasContinued = false;
  int adsThisSitting = 0;
  Ledger ledger;
};

// Plays until that many levels are won, as the person would, and leaves at a quiet menu; sooner when out of lives
// or after a few more attempts than that.
void PlaySitting(driver::Driver& game, Person& person, int levels);

}  // namespace belay::economy_sim
