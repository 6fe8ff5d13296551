#pragma once

namespace belay::inline framework {

class VanuLogHandler {
 public:
  // From here on only errors and exceptions are logged, and exceptions also reach the analytics platforms.
  static void Init();
  // Puts the game's handler and filter back in place, passing on to the handler that Init found.
  static void SetVanuLogger();
};

}  // namespace belay::inline framework
