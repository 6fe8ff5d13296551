#pragma once

namespace belay::inline framework {

// A service's name among the level event handlers, declared once by the service. The order of the handlers lists
// these by address, so that a handler's place follows from what it is and never from how its name is spelt.
struct LevelEventHandlerName {
  // For the log.
  const char* text;
};

}  // namespace belay::inline framework
