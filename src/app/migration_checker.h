#pragma once

namespace belay::app {

// Brings the saved state of an old build up to date, at the version check.
class MigrationChecker {
 public:
  static void Init();
};

}  // namespace belay::app
