#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"

namespace belay::inline framework {

// A tween that plays the state when it starts and lasts as long as its clip, so that a clip can be a sequence's step.
inline Tween DoPlay(Animator& animator, const std::string& animName, float normalizedTimeOffset = 0,
                    float normalizedTransitionDuration = 0) {
  const float length = animator.Length(animName);
  return TweenFloat(animator, 0, 0, length, [](float) {}).OnStart([=, &animator] {
    animator.CrossFade(animName, normalizedTransitionDuration * length, normalizedTimeOffset);
  });
}

}  // namespace belay::inline framework
