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
  Random chance{1};
  // A level that the player would lose without help.
  float struggleChance = 0.2f;
  bool hasBought = false;
  // The last lost level was bought or watched back.
  bool hasContinued = false;
  int adsThisSitting = 0;
  Ledger ledger;
};

// Plays that many levels as the person would, and leaves at a quiet menu; sooner when out of lives.
void PlaySitting(driver::Driver& game, Person& person, int levels);

}  // namespace belay::economy_sim
