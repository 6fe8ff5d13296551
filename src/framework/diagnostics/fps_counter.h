#pragma once

#include "engine/core/handle.h"

namespace belay::inline framework {

struct FpsData {
  int AverageFps;
  int MinimumFps;
};

// Measures the frames that the window shows for as long as it lives.
class FpsCounter : public Object {
 public:
  FpsCounter();

  // The logic rate when no frame has been shown.
  FpsData Data() const;

 private:
  int _frames = 0;
  double _seconds = 0;
  float _maxFrameTime = 0;
};

}  // namespace belay::inline framework
