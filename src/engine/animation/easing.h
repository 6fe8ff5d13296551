#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/enum.h"

namespace belay::inline engine {

BELAY_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
           InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

// 0 at or before t = 0, and 1 at or after t = 1.
float Evaluate(Ease ease, float t);

// A value over time, through keys in order of time. It holds its first value before them and its last after.
struct Curve {
  struct Key {
    float time;
    float value;
    // How the value gets here from the key before.
    Ease ease = Ease::InOutSine;
  };

  std::vector<Key> keys;

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}

  static Curve Constant(float value) { return {{0, value}, {1, value}}; }
  // Over the times 0 to 1.
  static Curve Eased(Ease ease, float from = 0, float to = 1) { return {{0, from}, {1, to, ease}}; }
  static Curve Linear(float from = 0, float to = 1) { return Eased(Ease::Linear, from, to); }

  // 0 without keys.
  float Evaluate(float time) const;
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace belay::inline engine
