#pragma once

#include "economy/ads/ad_types.h"
#include "engine/core/parameters.h"
#include "sdk/mediation.h"

namespace belay::economy {

// The analytics and revenue reports that all formats share.
class AdReports {
 public:
  static constexpr const char* AdLoad = "ad_load";
  static constexpr const char* AdShow = "ad_show";
  static constexpr const char* AdStart = "ad_start";
  static constexpr const char* AdStartFailed = "ad_start_failed";

  static void SetAdRequestParameters(Parameters& parameters);
  static void SetAdLoadParameters(Parameters& parameters, std::string_view status, const sdk::AdError& error);
  static Parameters GetAdShowParameters(const std::optional<sdk::AdInfo>& adInfo);

  static void OnAdRevenuePaid(AdType type, const sdk::AdInfo& adInfo);
  // Adds to the lifetime ad value, and reports the highest threshold that this takes it across.
  static void TrackAdRevenue(float revenue);
  // Counts one more, and reports the count if it is one of the format's milestones.
  static void CountImpression(AdType type);
};

}  // namespace belay::economy
