#pragma once

#include "engine/scene/node.h"

// For tests below the whole game; those that play it use support/scenario.h.
namespace belay::test {

Node& NewCanvas();

void StepFrames(int count);
void StepSeconds(float seconds);

// Points are in canvas units. Each takes one frame, and Click two.
void PressAt(Vec2 point);
void MoveTo(Vec2 point);
void Release();
void ClickAt(Vec2 point);

}  // namespace belay::test
