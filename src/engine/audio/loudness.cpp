#include "engine/audio/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace belay::inline engine {
namespace {

constexpr double kWindowSeconds = 0.1;

class Biquad {
 public:
  // A high shelf that lifts the treble by `decibels`, or with none a high-pass.
  Biquad(double hertz, double q, double decibels, int sampleRate) {
    const double w = 2 * std::numbers::pi * hertz / sampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    if (decibels == 0) {
      _b = {(1 + c) / 2, -(1 + c), (1 + c) / 2};
      _a = {1 + alpha, -2 * c, 1 - alpha};
    } else {
      const double a = std::pow(10, decibels / 40);
      const double root = 2 * std::sqrt(a) * alpha;
      _b = {a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - root)};
      _a = {(a + 1) - (a - 1) * c + root, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - root};
    }
  }

  double Next(double x) {
    const double y = (_b[0] * x + _b[1] * _x[0] + _b[2] * _x[1] - _a[1] * _y[0] - _a[2] * _y[1]) / _a[0];
    _x = {x, _x[0]};
    _y = {y, _y[0]};
    return y;
  }

 private:
  std::array<double, 3> _b{};
  std::array<double, 3> _a{};
  std::array<double, 2> _x{};
  std::array<double, 2> _y{};
};

}  // namespace

float Loudness(std::span<const float> samples, int sampleRate) {
  Biquad presence(1681.97, 0.7072, 4.0, sampleRate);
  Biquad rumble(38.14, 0.5003, 0, sampleRate);
  const auto window = static_cast<size_t>(kWindowSeconds * sampleRate);
  std::vector<double> energy(samples.size() + window);
  for (size_t i = 0; i < samples.size(); ++i) energy[i] = std::pow(rumble.Next(presence.Next(samples[i])), 2);

  // A sound shorter than the window is heard over the whole of it, with silence after.
  double sum = 0;
  double loudest = 0;
  for (size_t i = 0; i < energy.size(); ++i) {
    sum += energy[i] - (i >= window ? energy[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  // A full-scale sine has a mean square of one half.
  return static_cast<float>(10 * std::log10(std::max(2 * loudest / static_cast<double>(window), 1e-12)));
}

}  // namespace belay::inline engine
