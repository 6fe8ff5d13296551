#pragma once

#include <memory>

#include "analytics/analytics_platform.h"

namespace belay::inline analytics {

// Hands each call to every platform, in the order in which they were added. A platform that fails is logged and the
// others still get the call.
class Analytics {
 public:
  // Starts ticking the platforms, and registers the start-up item that starts attribution and names the player.
  static void InitInternal();

  // A second platform of the same class is ignored.
  static void AddPlatform(std::shared_ptr<IAnalyticsPlatform> platform);

  // Without the player id and the gatherers' keys: nearly everything goes through AnalyticsManager instead.
  static void SendEvent(std::string_view eventName, const Parameters& parameters, const Parameters& customParameters);
  // The parameters serve as the custom ones too.
  static void SendEvent(std::string_view eventName, const Parameters& parameters = {});
  static void SendFTUEEvent(std::string_view step, int index);

  static void SetUserId(std::string_view id);
  static void OnExceptionCaught(std::string_view message);
  static void DeleteAnalyticsData();

  // Seconds since 1970 at the first call on this install.
  static int64_t GetInstallDate();

 private:
  class Host;

  static void UpdatePlatforms(float deltaTime);
};

}  // namespace belay::inline analytics
