/*
 * Declares the static calls through which the game reports events, user details and its collection
 * choice to analytics. CheckDependencies gives its result through the callback, not as a return
 * value.
 */
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/enum.h"
#include "engine/core/parameters.h"

namespace belay::sdk {

BELAY_ENUM(DependencyStatus, Available, Unavailable);

class AnalyticsService {
 public:
  static void CheckDependencies(std::function<void(DependencyStatus)> onResult);
  // The values are 64-bit integers, doubles or texts.
  static void LogEvent(std::string_view name, const Parameters& parameters);
  static void SetUserId(std::string_view id);
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetCollectionEnabled(bool enabled);
  static void ResetData();
};

}  // namespace belay::sdk
