#pragma once

#include "engine/core/enum.h"

namespace belay::gameplay {

BELAY_ENUM(LevelType, Normal, Medium, Hard, SuperHard, SurvivorMode);

// The sequence of levels being played.
BELAY_ENUM(LevelCategory, Main, Challenge, ChallengeSuperHard);

}  // namespace belay::gameplay
