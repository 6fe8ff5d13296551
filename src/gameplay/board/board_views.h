#pragma once

#include "engine/scene/node.h"
#include "gameplay/level_format/level_data.h"

namespace belay::gameplay {

class ClimberV2;

// World units to one unit of the board's pictures: at the closest zoom these appear at their drawn size.
inline constexpr float kArtScale = 60.0f / 2688;

// The slot, rope and environment templates.
void RegisterBoardViews();
void RegisterEnvironmentViews();

// An empty board: the rope simulation and its drawing, the untangle check, touch input and the grid's anchors.
void AddBoard(Node& scene);

// These two build on the node they are given.
ClimberV2& BuildClimber(Node& node);
void BuildAxeEffect(Node& node);
// A burst where a rope has left the board.
void PlayClearEffect(Vec2 position, MaterialType color);

const char* EnvironmentName(int environment);
// A piece of an environment: "slot", "wall", "sky".
std::string EnvironmentSprite(int environment, std::string_view piece);

}  // namespace belay::gameplay
