#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

namespace belay::inline engine {

// A seeded source that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : _state(seed) {}

  // Whatever decides an outcome draws from here.
  static Random& Game();
  // Sparks and wobbles draw from here, so that they never shift an outcome.
  static Random& Cosmetic();
  // Seeds both, and the GUIDs.
  static void Seed(uint64_t seed);

  uint64_t Next();
  // In [0, 1).
  float Value();
  float Range(float min, float max);
  // In [min, max); min when that is empty.
  int Range(int min, int max);
  bool Chance(float probability) { return Value() < probability; }

  // The container must not be empty.
  template <class Container>
  const auto& Pick(const Container& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
  }

  template <class Container>
  void Shuffle(Container& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }

 private:
  uint64_t _state;
};

// A version 4 GUID in its 36-character text form.
std::string NewGuid();

}  // namespace belay::inline engine
