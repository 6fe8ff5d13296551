/*
 * Turns linear progress into eased progress, and a time into a value on a keyed curve. Only the
 * "In" form of each easing family is written out, and the rest is derived by reflection. A curve
 * finds the two keys around the time and eases between them.
 */
#include "engine/animation/easing.h"

#include "engine/core/math.h"

namespace belay::inline engine {
namespace {

// Four parabolas that meet at height 1. At t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and
// the second 0.25 + 0.75 = 1.
float BounceOut(float t) {
  constexpr float kStiffness = 7.5625f;
  const auto arc = [&](float middle, float floor) { return kStiffness * (t - middle) * (t - middle) + floor; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
  return arc(2.625f / 2.75f, 0.984375f);
}

// The "In" form of each family, in the order of the enumeration; the other two forms are its reflections.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float t) {
  // Returning early makes both ends exact; the exponential form alone would give 2^-10 at 0.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // Relies on Linear being 0 and on three forms per family in a fixed order. OutCubic is 8, so the
  // index is 7: family 2, form 1. At t = 0.5 that is 1 - 0.125 = 0.875.
  const int index = static_cast<int>(ease) - 1;
  const auto in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so of two keys at the same time the second wins once that time is reached,
  // which makes a jump.
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& previous = *std::prev(next);
  if (next == keys.end()) return previous.value;
  return Lerp(previous.value, next->value, engine::Evaluate(next->ease, InverseLerp(previous.time, next->time, time)));
}

}  // namespace belay::inline engine
