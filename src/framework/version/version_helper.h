#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace belay::inline framework {

BELAY_ENUM(SessionVersionStatus, NotDetermined, NoChange, NewInstall, Updated);

// The build number, and how it compares with the last session's.
class VersionHelper {
 public:
  static void AddToInitializables();

  static int Version();
  static SessionVersionStatus GetSessionVersionStatus();
  static bool IsUserInstalledTheVersion(int version);
  // The oldest build that the player has run, or 0.
  static int GetInstallVersion();

  // With the last session's build number (-1 without one) and the running one.
  static inline constinit Event<int, int> OnVersionCheck;
};

}  // namespace belay::inline framework
