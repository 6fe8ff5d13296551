#pragma once

namespace belay::app {

// The testers' panel, which shows every DebugCategory. The "Debug" tab at the left edge opens it, and so does F1.
class DebugPanelStarter {
 public:
  // Starts it once the tunables are ready, if DebugPanelEnabled is true.
  static void InitIfNeeded();
  static void Initialize();
};

// The options for levels, scenes and the framework's services.
class DebugPanelOptionContainer {
 public:
  static void OnStartup();
};

}  // namespace belay::app
