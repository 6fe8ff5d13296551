#pragma once

#include <optional>
#include <string>
#include "framework/events/level_event_handler_name.h"

namespace belay::inline analytics {

// The start-up gate that waits to learn which campaign brought the player. A beginner plays on meanwhile, until the
// fourth level is won; anyone further on is held for ten seconds at most. Giving up stores "empty" in all three texts.
class AttributionHelper {
 public:
  // Its place among the level event handlers.
  static constexpr LevelEventHandlerName kHubName{"AttributionHelper"};
  static void Init();

  static bool IsValueSet();
  static std::string GetConversionData();
  static std::optional<std::string> GetConversionDataCampaign();
  static std::string GetConversionMediaSource();

  static void OnConversionDataSuccess(const std::string& conversionData);
  static void OnConversionDataFail(const std::string& error);
  static void SetConversionDataToEmpty();
};

}  // namespace belay::inline analytics
