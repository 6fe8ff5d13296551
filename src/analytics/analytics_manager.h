#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/parameters.h"

namespace belay::inline analytics {

enum class AnalyticsFTUEType : int;

// The front door for analytics events.
class AnalyticsManager {
 public:
  // Adds "user_id", copies the parameters into the custom ones, lets the gatherers add theirs, and sends it all on.
  static void SendEvent(std::string_view eventName, Parameters parameters = {}, Parameters customParameters = {});
  static void SendFTUEEvent(AnalyticsFTUEType type);

  // Raised for every event, so that a module can add its keys.
  static inline constinit Event<Parameters&> GatherAnyEventParameters;
  static inline constinit Event<Parameters&> GatherAnyEventCustomParameters;
};

}  // namespace belay::inline analytics
