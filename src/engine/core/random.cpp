/*
 * Draws numbers from SplitMix64 streams, where the game, cosmetic and GUID sources each advance
 * their own state.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

namespace belay::inline engine {
namespace {

Random& GuidSource() {
  static Random source(3);
  return source;
}

}  // namespace

Random& Random::Game() {
  static Random source(1);
  return source;
}

Random& Random::Cosmetic() {
  static Random source(2);
  return source;
}

void Random::Seed(uint64_t seed) {
  // One seed yields three through a temporary stream, so the order of the sources in the list
  // below affects what each one gets.
  Random seeds(seed);
  for (Random* source : {&Game(), &Cosmetic(), &GuidSource()}) *source = Random(seeds.Next());
}

// SplitMix64.
uint64_t Random::Next() {
  uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding cannot reach 1.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as the span from -2^31 to 2^31 - 1 would overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

std::string NewGuid() {
  const uint64_t high = GuidSource().Next();
  const uint64_t low = GuidSource().Next();
  // The shift leaves 14 bits below the 0x8000 mark, so the fourth group starts with 8, 9, a or b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     0x8000 | low >> 50, low & 0xFFFFFFFFFFFF);
}

}  // namespace belay::inline engine
