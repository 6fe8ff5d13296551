/*
 * Keeps frame-driven time and the calendar clock. Advance moves the frame count, from which real
 * time is computed, and adds to game time at the current scale. The calendar clock reads the
 * system until Simulate ties it to the frame count; Shift applies in both cases.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

namespace belay::inline engine {
namespace {

struct Simulation {
  int64_t millisecondsAtFrameZero;
  std::optional<int> utcOffsetSeconds;
};

constinit int64_t frameCount = 0;
constinit double gameSeconds = 0;
constinit float timeScale = 1;
constinit std::optional<Simulation> simulation;
constinit int64_t shiftSeconds = 0;

// Computed from the whole count, so fractions do not pile up: frame 1 gives 16, frame 60 exactly
// 1000.
int64_t FrameMilliseconds() { return frameCount * 1000 / kFramesPerSecond; }

}  // namespace

int64_t Time::FrameCount() { return frameCount; }

float Time::DeltaTime(TimeBase base) { return base == TimeBase::Game ? kFrameSeconds * timeScale : kFrameSeconds; }

double Time::SinceStart(TimeBase base) {
  return base == TimeBase::Game ? gameSeconds : static_cast<double>(frameCount) / kFramesPerSecond;
}

float Time::Scale() { return timeScale; }

void Time::SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void Time::Advance() {
  ++frameCount;
  // Summed frame by frame, so a new scale leaves the time already passed as it was.
  gameSeconds += static_cast<double>(timeScale) / kFramesPerSecond;
}

int64_t WallClock::Milliseconds() {
  using namespace std::chrono;
  const int64_t now = simulation ? simulation->millisecondsAtFrameZero + FrameMilliseconds()
                                 : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return now + shiftSeconds * 1000;
}

int WallClock::UtcOffsetSeconds() { return UtcOffsetSeconds(Seconds()); }

int WallClock::UtcOffsetSeconds(int64_t epochSeconds) {
  if (simulation && simulation->utcOffsetSeconds) return *simulation->utcOffsetSeconds;
  const std::time_t time = epochSeconds;
  std::tm local{};
  localtime_r(&time, &local);
  return static_cast<int>(local.tm_gmtoff);
}

void WallClock::Simulate(int64_t epochSeconds, std::optional<int> utcOffsetSeconds) {
  // Dated back to frame zero, so that the clock reads epochSeconds now: at frame 120 it stores
  // 2000 ms less.
  simulation = Simulation{epochSeconds * 1000 - FrameMilliseconds(), utcOffsetSeconds};
  shiftSeconds = 0;
}

void WallClock::Shift(int64_t seconds) { shiftSeconds += seconds; }

}  // namespace belay::inline engine
