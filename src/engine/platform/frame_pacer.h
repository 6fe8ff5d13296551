#pragma once

namespace belay::inline engine {

// Turns the time between pictures into whole logic steps.
class FramePacer {
 public:
  // A longer stall is not caught up with: it would cost the player time that they never saw.
  static constexpr int kMaxSteps = 6;

  int StepsFor(double elapsedSeconds);

 private:
  // In steps.
  double _owed = 0;
};

}  // namespace belay::inline engine
