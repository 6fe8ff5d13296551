#pragma once

#include <optional>

#include "driver/driver.h"
#include "engine/core/random.h"
#include "gameplay/level_format/level_data.h"

namespace belay::driver {

// Where a rope end and a slot appear, in pixels from the top left.
Vec2 EndPoint(int movableId);
Vec2 SlotPoint(gameplay::CellPair cell);
// The cell that the end belongs to; nothing once its rope is leaving.
std::optional<gameplay::CellPair> CellOfEnd(int movableId);
int RopesLeft();
// Where the middle of the first rope still on the board appears; nothing once every rope has gone.
std::optional<Vec2> RopePoint();
// Every rope end and slot on the board, named "end 3" or "slot 2,4", where it appears, in pixels from the top left.
std::vector<std::pair<std::string, Vec2>> BoardPlaces();

// Adds the board to the answer of `state`, when there is one.
void DescribeBoard(Parameters& answer);

// Picks the end up and holds it over the cell, taking that many frames.
void CarryEnd(Driver& game, int movableId, gameplay::CellPair to, int frames = 14);
// Until no rope moves or is on its way out.
void WaitForRopes(Driver& game);

// One move of a recorded solution: that end dropped into that slot.
struct RecordedMove {
  int end;
  gameplay::CellPair to;
};
// The moves that solve the level kept under that key; throws when none is recorded.
std::vector<RecordedMove> RecordedSolution(const std::string& levelKey);
// Plays the move by pointer once the tutorial lets go of its end, if the end is still there, and waits for the ropes;
// with a random source, as unevenly as a person would.
void PlayMove(Driver& game, const RecordedMove& move, Random* uneven = nullptr);

// Plays the level's recorded solution by pointer until it is won; with a seed, as unevenly as a person would.
void Solve(Driver& game, std::optional<uint64_t> seed = std::nullopt);

}  // namespace belay::driver
