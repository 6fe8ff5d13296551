#pragma once

#include "engine/animation/tween.h"
#include "views/curved_collect_parameters.h"

namespace belay::meta {

// A copy whose first two keys have strayed, in time and in value, by up to the two ranges.
Curve CreateRandomisedAnimationCurve(Curve curve, float startRandom, float movementRandom);

// Puts the flyer at the start, then takes it over the ring, the delay and the path. The target is read once, now.
Tween GetMovementSequence(const views::CurvedCollectParameters& flight, Node& flyer, float delay);

}  // namespace belay::meta
