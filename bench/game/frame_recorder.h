#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"
#include "engine/core/handle.h"

namespace belay::bench {

struct Frame {
  // CPU time of the step and of building its triangles.
  float milliseconds = 0;
  // What was loaded and opened in this frame, if anything.
  std::string scene;
  std::string screen;
};

// Has every step of the game build its frame, as it would for a window, and notes what happened in it.
class FrameRecorder final : public Object {
 public:
  explicit FrameRecorder(driver::Driver& game);

  // Those since the last call.
  std::vector<Frame> Take();

 private:
  driver::Driver& _game;
  std::vector<Frame> _frames;
  Frame _current;
};

}  // namespace belay::bench
