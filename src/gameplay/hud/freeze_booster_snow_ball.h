#pragma once

#include "engine/animation/easing.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace belay::gameplay {

// Flies from the time freeze's button to the clock, and is out of sight otherwise.
class FreezeBoosterSnowBall final : public Component {
 public:
  float moveDelay = 0;
  // The share of the way, and the scale, over seconds.
  Curve moveCurve;
  Curve scaleCurve;

  void MoveToTarget(Vec2 startPosition, Vec2 targetPosition, Action onMoveComplete);

 protected:
  void OnCreate() override { GetNode().visible = false; }
};

}  // namespace belay::gameplay
