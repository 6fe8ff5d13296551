#pragma once

#include "engine/core/parameters.h"

namespace belay::inline framework {

// Reports low memory, and the memory figures on either side of a change of scene.
class MemoryTracker {
 public:
  static void Init();
  static Parameters GetMemoryData();
};

// The frame rate of the scene that was last left.
class SceneMemoryTracker {
 public:
  static void Init();
  static void GetSceneMemoryData(Parameters& analyticsData);
};

class LaunchTimeTracker {
 public:
  // No platform tells us.
  static double GetTimeSinceLaunch() { return -1; }
};

}  // namespace belay::inline framework
