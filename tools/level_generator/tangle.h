#pragma once

#include "level_generator/table.h"

namespace belay::levels {

// A board at rest that fits the plan; nothing when this try did not come out so.
std::optional<Table> MakeTangle(const Plan& plan, Random& random);

// How hard the board is to read: ropes behind figures, and crossings on top of one another.
float Clutter(const Table& table);

// Straight ropes, each on top of those after it except at that share of the crossings.
Table LayRopes(const std::vector<CellPair>& cells, const std::vector<TableRope>& ropes, float weave, Random& random);

}  // namespace belay::levels
