/*
 * Turns analytics calls into journal entries and answers the dependency check through AnswerLater.
 * One process-wide flag, on from the start, decides whether events are recorded; user ids,
 * properties and resets are journalled whatever it says.
 */
#include "sdk/analytics_service.h"
#include "sdk/services.h"

namespace belay::sdk {
namespace {

constinit bool collecting = true;

}  // namespace

void AnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> onResult) {
  AnswerLater(Service::analytics,
              [onResult](bool ok) { onResult(ok ? DependencyStatus::Available : DependencyStatus::Unavailable); });
}

void AnalyticsService::LogEvent(std::string_view name, const Parameters& parameters) {
  // Events logged while collection is off are dropped, not queued, so turning it on again does not
  // bring them back.
  if (collecting) Journal(Service::analytics, "event", {{"name", name}, {"parameters", parameters}});
}

void AnalyticsService::SetUserId(std::string_view id) { Journal(Service::analytics, "user_id", {{"id", id}}); }

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
  Journal(Service::analytics, "user_property", {{"name", name}, {"value", value}});
}

void AnalyticsService::SetCollectionEnabled(bool enabled) {
  collecting = enabled;
  Journal(Service::analytics, "collection", {{"enabled", enabled}});
}

void AnalyticsService::ResetData() { Journal(Service::analytics, "reset"); }

}  // namespace belay::sdk
