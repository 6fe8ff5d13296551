#pragma once

namespace belay::fuzz {

// Drops log messages: a harness logs an error for nearly every input, and printing them would slow it tenfold.
void SilenceLog();

}  // namespace belay::fuzz
