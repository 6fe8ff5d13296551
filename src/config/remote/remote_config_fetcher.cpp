/*
 * Runs the fetch of the remote configuration as a start-up step and keeps its outcome in one
 * shared status. The status leaves Initializing before the callback is called, on success and
 * failure alike, so a step that waits for this one sees the final outcome.
 */
#include "config/remote/remote_config_fetcher.h"

#include "analytics/analytics.h"
#include "analytics/analytics_manager.h"
#include "engine/core/time.h"
#include "framework/startup/initializer.h"
#include "framework/time/date_time_utils.h"
#include "sdk/remote_config.h"

namespace belay::inline config {
namespace {

constinit RemoteConfigFetchStatus status = RemoteConfigFetchStatus::Initializing;

void OnFetched(double seconds) {
  // Comes before the status changes, because readers take HasSucceeded as the sign that the values
  // can be read.
  sdk::RemoteConfig::Activate();
  AnalyticsManager::SendEvent("config_fetch_duration", {{"duration", TimeSpan{seconds}}});
  status = RemoteConfigFetchStatus::Success;
}

void OnFetchFailed(const std::string& error) {
  Log::Error("Remote config failed to initialize: {}", error);
  AnalyticsManager::SendEvent("remote_config_init_failed_exception2");
  PersistenceManager::Set(RemoteConfigFetcher::PersistedTypes::LastFetchFailDate,
                          DateTimeUtils::GetSecondsSinceEpochUTC());
  status = RemoteConfigFetchStatus::Failure;
}

void Fetch(InitializeCallback callback) {
  if (!sdk::RemoteConfig::IsAvailable()) {
    Log::Error("The remote config service is not initialised");
    Analytics::SendEvent("remote_config_init_failed");
    // The callback is still called, so the steps that wait for the fetch are not held up.
    // LastFetchFailDate is left as it was on this path.
    status = RemoteConfigFetchStatus::Failure;
    return callback(InitializableType::RemoteConfigFetch);
  }

  const double start = Time::SinceStart(TimeBase::Real);
  // The callback waits for the fetch to end, so the timeout of 10 seconds also limits how long the
  // waiting steps are delayed.
  sdk::RemoteConfig::SetFetchSettings({.timeoutMilliseconds = 10'000, .minimumIntervalMilliseconds = 0});
  // The start time is captured by value, as the lambda may run after this function has returned.
  sdk::RemoteConfig::Fetch(0, [start, callback](const std::optional<std::string>& error) {
    error ? OnFetchFailed(*error) : OnFetched(Time::SinceStart(TimeBase::Real) - start);
    callback(InitializableType::RemoteConfigFetch);
  });
}

}  // namespace

void RemoteConfigFetcher::AddSelf() {
  Initializer::AddToInitializables({InitializableType::RemoteConfigFetch,
                                    {InitializableType::AnalyticsService},
                                    Fetch,
                                    Initializer::GetInitializationModeForDynamics()});
}

RemoteConfigFetchStatus RemoteConfigFetcher::GetStatus() { return status; }

bool RemoteConfigFetcher::LockerEnabled() {
  // Evaluated on the first call only. That call belongs after the fetch has ended, or the answer
  // would be fixed from whatever value was readable before it.
  static const bool enabled = [] {
    const bool locked = sdk::RemoteConfig::GetString("remote_config_locker_enabled") == "true";
    if (locked) Log::Info("Remote config locker enabled");
    return locked;
  }();
  return enabled;
}

}  // namespace belay::inline config
