#include "engine/platform/frame_pacer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace belay::inline engine {
namespace {

// In steps. Without it, jitter on a 60 Hz display would alternate between no step and two.
constexpr double kTolerance = 0.2;

}  // namespace

int FramePacer::StepsFor(double elapsedSeconds) {
  _owed = std::min<double>(_owed + elapsedSeconds * kFramesPerSecond, kMaxSteps);
  if (_owed < 1 - kTolerance) return 0;
  const int steps = std::max(1, static_cast<int>(_owed - kTolerance));
  _owed -= steps;
  return steps;
}

}  // namespace belay::inline engine
