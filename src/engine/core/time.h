#pragma once

#include <cstdint>
#include <optional>

namespace belay::inline engine {

// Logic steps at this rate on any display.
inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// Game time follows the time scale; real time does not. Both stand still while the application is paused.
enum class TimeBase { Game, Real };

class Time {
 public:
  static int64_t FrameCount();
  static float DeltaTime(TimeBase base = TimeBase::Game);
  static double SinceStart(TimeBase base);

  static float Scale();
  static void SetScale(float scale);

  // The frame loop calls this first in every frame.
  static void Advance();
};

// The device's calendar clock, which its owner can move at any time.
class WallClock {
 public:
  // Since 1970, UTC.
  static int64_t Milliseconds();
  static int64_t Seconds() { return Milliseconds() / 1000; }
  // Local time less UTC, now or at the given epoch second: it changes with summer time.
  static int UtcOffsetSeconds();
  static int UtcOffsetSeconds(int64_t epochSeconds);

  // Detaches from the system clock: from here on the clock moves only with the frames and with Shift. The local
  // time keeps the given offset, or with none follows the device's time zone.
  static void Simulate(int64_t epochSeconds, std::optional<int> utcOffsetSeconds = 0);
  static void Shift(int64_t seconds);
};

}  // namespace belay::inline engine
