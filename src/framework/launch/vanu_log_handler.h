#pragma once

namespace belay::inline framework {

class VanuLogHandler {
 public:
  // From here on only errors and exceptions are logged, and exceptions also reach the analytics platforms.
  static void Init();
};

}  // namespace belay::inline framework
