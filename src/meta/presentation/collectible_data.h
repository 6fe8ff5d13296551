/*
 * Pairs a kind of collectible with an amount, zero by default.
 */
#pragma once

#include "engine/core/enum.h"

namespace belay::meta {

BELAY_ENUM(CollectibleType, Trophy, StarCollection, SeasonalEvent);

struct CollectibleData {
  CollectibleType collectibleType{};
  int amount = 0;
};

}  // namespace belay::meta
