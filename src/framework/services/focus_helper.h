#pragma once

#include "engine/core/event.h"

namespace belay::inline framework {

// The game goes to the background and comes back. A cold start raises neither.
class FocusHelper {
 public:
  static void Init();

  static inline constinit Event<> OnFocusLost;
  static inline constinit Event<> OnFocusGained;
};

}  // namespace belay::inline framework
