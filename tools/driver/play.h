#pragma once

#include "driver/driver.h"

namespace belay::driver {

// How a player goes through the screens: a look every so many frames, impatient after a while without getting there,
// and stuck after longer (game time, in seconds).
constexpr int kFramesPerLook = 12;
constexpr int kImpatientSeconds = 60;
constexpr int kPatienceSeconds = 300;

// A level is on show, with nothing in the way of the board.
bool IsBoardReady();

// Gets through whatever is on show, as a player who spends nothing, until the condition holds.
void PressOnUntil(Driver& game, const std::string& what, const std::function<bool()>& condition);
void PressOnUntilScreen(Driver& game, const std::string& screen);
inline void EnterLevel(Driver& game) { PressOnUntil(game, "a level", IsBoardReady); }

// Enters and solves levels until that many more are won.
void Play(Driver& game, int levels);

}  // namespace belay::driver
