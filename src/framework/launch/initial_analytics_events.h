#pragma once

namespace belay::inline framework {

class InitialAnalyticsEvents {
 public:
  // Reports the install, the launch and the device, and from then on every new session. Only the first call counts.
  static void Init();
};

}  // namespace belay::inline framework
