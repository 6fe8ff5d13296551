#pragma once

#include "level_generator/table.h"

namespace belay::levels {

// Plays the board as a thoughtful person would, one promising move after another. Nothing when that gets stuck.
std::optional<std::vector<Move>> FindSolution(Table table);

// Whether the moves still clear the board in an unsteady hand, time after time.
bool IsForgiving(const Table& table, const std::vector<Move>& solution, Random& random);

}  // namespace belay::levels
