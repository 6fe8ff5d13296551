/*
 * Completes an event's two sets of parameters before handing it to Analytics.
 */
#include "analytics/analytics_manager.h"

#include "analytics/analytics.h"
#include "analytics/analytics_ftue.h"
#include "framework/persistence/vanu_id_helper.h"

namespace belay::inline analytics {

void AnalyticsManager::SendEvent(std::string_view eventName, Parameters parameters, Parameters customParameters) {
  parameters.TryAdd("user_id", VanuIdHelper::GetID());
  // Copied before the gatherers run, so a key that they add to the parameters does not reach the
  // custom ones.
  for (const auto& [key, value] : parameters) customParameters.TryAdd(key, value);
  GatherAnyEventParameters.Raise(parameters);
  GatherAnyEventCustomParameters.Raise(customParameters);
  Analytics::SendEvent(eventName, parameters, customParameters);
}

void AnalyticsManager::SendFTUEEvent(AnalyticsFTUEType type) {
  // An unknown step sends nothing; Get has logged it by then.
  if (const auto step = AnalyticsFTUEHelper::Get(type)) Analytics::SendFTUEEvent(step->Name, step->Index);
}

}  // namespace belay::inline analytics
