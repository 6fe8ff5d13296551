#pragma once

namespace belay::app {

// The second phase comes once the first scene has been built, before its first frame.
enum class StartupPhase { BeforeFirstScene, AfterFirstScene };

class StartupRegistry {
 public:
  // Runs that phase's registration functions in the order of the table.
  static void Run(StartupPhase phase);
};

}  // namespace belay::app
