/*
 * Defines the booster types and button states that the bar, its buttons and the controller share,
 * with checks that treat normal and timed states alike.
 */
#pragma once

#include "engine/core/enum.h"

namespace belay::gameplay {

BELAY_ENUM(BoosterType, None, RopeCutter, TimeFreeze, Booster3);
// The numbers double as indexes into a button's stateVisuals, so they must run from 0 without
// gaps, with None outside at -1.
BELAY_ENUM(BoosterButtonState, None = -1, Available = 0, Locked, Exhausted, Selected, Playing, Unavailable,
           AvailableTimed, SelectedTimed);
BELAY_ENUM(BoosterPurchaseType, Ad, Coin);

constexpr bool IsSelected(BoosterButtonState state) {
  return state == BoosterButtonState::Selected || state == BoosterButtonState::SelectedTimed;
}
constexpr bool IsAvailable(BoosterButtonState state) {
  return state == BoosterButtonState::Available || state == BoosterButtonState::AvailableTimed;
}

struct BoosterStateChange {
  BoosterButtonState oldState;
  BoosterButtonState newState;
};

}  // namespace belay::gameplay
