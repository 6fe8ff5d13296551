/*
 * The interface through which Analytics reaches its platforms, where only SendEvent must be
 * implemented and the other methods do nothing by default.
 */
#pragma once

#include <string_view>

#include "engine/core/parameters.h"

namespace belay::inline analytics {

// A destination of analytics events.
class IAnalyticsPlatform {
 public:
  virtual ~IAnalyticsPlatform() = default;

  virtual void Save() {}
  virtual void SendEvent(std::string_view eventName, const Parameters& parameters,
                         const Parameters& customParameters) = 0;
  virtual void Update(float /*deltaTime*/) {}
  virtual void DeletePlatformData() {}
  virtual void SetUserId(std::string_view /*id*/) {}
  virtual void HandleException(std::string_view /*message*/) {}
};

}  // namespace belay::inline analytics
