/*
 * Adds up the lengths of the shown frames and remembers the longest, from which Data works out
 * both rates.
 */
#include "framework/diagnostics/fps_counter.h"

#include "engine/core/time.h"
#include "engine/platform/application.h"

namespace belay::inline framework {

FpsCounter::FpsCounter() {
  Application::OnFrameShown.Subscribe(this, [this](float seconds) {
    ++_frames;
    _seconds += seconds;
    _maxFrameTime = std::max(_maxFrameTime, seconds);
  });
}

FpsData FpsCounter::Data() const {
  if (_maxFrameTime <= 0) return {kFramesPerSecond, kFramesPerSecond};
  // Ninety frames in 2 seconds, the longest taking 0.25, give 45 and 4; fractions are cut off.
  return {static_cast<int>(_frames / _seconds), static_cast<int>(1 / _maxFrameTime)};
}

}  // namespace belay::inline framework
