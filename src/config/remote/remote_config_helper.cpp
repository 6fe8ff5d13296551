/*
 * Settles each remote record once per run: GetText takes the fetched text or else the copy on
 * file, and later calls return what is in memory. RemoteConfigDataHelper serves tunables out of
 * one such record, and Initialize puts it in front of the local defaults. The start-up step waits
 * for the fetch because the first read of a key is final: a read made earlier could only settle on
 * the file copy or on nothing. The outcome is also attached to analytics events.
 */
#include "config/remote/remote_config_helper.h"

#include "analytics/analytics.h"
#include "analytics/analytics_manager.h"
#include "config/config_system.h"
#include "config/remote/remote_config_cache_helper.h"
#include "config/remote/remote_config_data.h"
#include "config/remote/remote_config_fetcher.h"
#include "framework/game_hooks.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/time/date_time_utils.h"
#include "sdk/crash_reporter.h"
#include "sdk/remote_config.h"

namespace belay::inline config {
namespace {

using Caches = RemoteConfigCacheHelper;
using Dates = RemoteConfigFetcher::PersistedTypes;

const RemoteConfigData* Data() {
  static SettledRecord<RemoteConfigData> record(RemoteConfigDataHelper::RemoteConfigKey, true);
  return record.Get();
}

// Reports a text that was refused. One key can get here twice in a run, first for the fetched text
// and then for the copy on file.
void OnValidationFailEvent(const std::string& key, const std::string& error, RemoteConfigSource source) {
  sdk::CrashReporter::Log("Remote config validation failed: " + key);
  Log::Error("Remote config validation failed: {} - {} - {}", key, error, source);
  Analytics::SendEvent("remote_config_validation_failed", {{"key", key},
                                                           {"user_id", VanuIdHelper::GetID()},
                                                           {"main_level_index", Hooks().levelIndex()},
                                                           {"error_value", error},
                                                           {"source", EnumName(source)}});
}

// Without a successful fetch the fixed text is given, even if records were settled from their
// files.
std::string SourceSummary() { return RemoteConfigFetcher::HasSucceeded() ? Caches::GetValidationsString() : "-1:-1:"; }

void AddToAnyEventParameters(Parameters& parameters) {
  parameters.Set("remote_details", RemoteConfigHelper::GetRemoteDetailsString());
}

void AddToAnyEventCustomParameters(Parameters& parameters) {
  parameters.TryAdd("ab_status", EnumName(RemoteConfigFetcher::GetStatus()));
  parameters.TryAdd("remote_config_validations", SourceSummary());
  // This is when a fetched record last passed its check, not when a fetch last ended.
  parameters.TryAdd("ab_last_fetch_time", std::to_string(RemoteConfigHelper::GetLastFetchTime()));
  parameters.TryAdd("ab_last_fetch_fail_time", std::to_string(RemoteConfigHelper::GetLastFetchFailTime()));
}

void Initialize(InitializeCallback callback) {
  // Config is among the steps this one waits for, so the local provider is already registered and
  // this one goes in front of it.
  ConfigSystem::AddConfigValueProvider(RemoteConfigDataHelper::GetRemoteConfigValue);
  callback(InitializableType::RemoteConfig);
}

}  // namespace

void RemoteConfigHelper::InitBeforeLoad() {
  using Type = InitializableType;
  // Subscribed ahead of the start-up step, so events sent while the fetch is still running carry
  // these details too, with the status Initializing.
  AnalyticsManager::GatherAnyEventParameters.Subscribe(kForever, AddToAnyEventParameters);
  AnalyticsManager::GatherAnyEventCustomParameters.Subscribe(kForever, AddToAnyEventCustomParameters);
  Initializer::AddToInitializables(
      {Type::RemoteConfig,
       {Type::AnalyticsService, Type::RemoteConfigFetch, Type::Config, Type::AnalyticsCore, Type::VersionHelper},
       Initialize,
       Initializer::GetInitializationModeForDynamics()});
}

// Tries the locker, the fetched text and the file in that order. A source is recorded whatever the
// outcome, even when nothing was usable, so a bad record is checked and reported in one pass and
// not on every read.
std::optional<std::string> RemoteConfigHelper::GetText(const std::string& key, const std::string& fileName,
                                                       const Check& check, bool fileCacheEnabled) {
  using Source = RemoteConfigSource;
  const auto tryUse = [&](const std::string& text, Source source) {
    // An empty text means there is nothing to try, so it is turned down without a failure event.
    if (text.empty()) return false;
    std::string error;
    try {
      // The service serves none longer, but a copy on file may be older than that bound.
      if (text.size() > sdk::RemoteConfig::kMostValueBytes) {
        error = fmt::format("The record is {} bytes, more than {}", text.size(), sdk::RemoteConfig::kMostValueBytes);
      } else if (check(text, error)) {
        // Both updates belong together: once the source is recorded, later calls read only the
        // memory copy.
        Caches::UpdateMemoryCache(fileName, text);
        Caches::UpdateSourceCache(key, source);
        return true;
      }
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    OnValidationFailEvent(key, error, source);
    return false;
  };

  if (Caches::TryGetSourceCache(key)) return Caches::TryGetMemoryCache(fileName);

  const std::string fetched = RemoteConfigFetcher::HasSucceeded() ? sdk::RemoteConfig::GetString(key) : "";
  if (RemoteConfigFetcher::LockerEnabled()) {
    // The files go as well, so that a later run without a fetch does not bring back a locked
    // record.
    Caches::DeleteCaches();
    Caches::UpdateSourceCache(key, Source::LockByForce);
  } else if (tryUse(fetched, Source::Remote)) {
    // Reached only after the check has passed, so a bad fetched text never replaces the good copy
    // on file, which the next branch can then use.
    PersistenceManager::Set(Dates::LastSuccessfulFetchDate, DateTimeUtils::GetSecondsSinceEpochUTC());
    Caches::UpdateFileCache(fileName, fetched);
  } else if (!fileCacheEnabled || !tryUse(Caches::TryGetFileCache(fileName).value_or(""), Source::Cache)) {
    Caches::UpdateSourceCache(key, Source::None);
  }
  return Caches::TryGetMemoryCache(fileName);
}

int64_t RemoteConfigHelper::GetLastFetchTime() { return PersistenceManager::Get(Dates::LastSuccessfulFetchDate); }

int64_t RemoteConfigHelper::GetLastFetchFailTime() { return PersistenceManager::Get(Dates::LastFetchFailDate); }

std::string RemoteConfigHelper::GetRemoteDetailsString() {
  // The sources are joined by colons, so splitting the text at its commas gives four fields.
  return fmt::format("{},{},{},{}", RemoteConfigFetcher::GetStatus(), SourceSummary(), GetLastFetchTime(),
                     GetLastFetchFailTime());
}

void RemoteConfigHelper::DebugRemoteDetails() { Log::Info("{}", GetRemoteDetailsString()); }

std::optional<std::string> RemoteConfigDataHelper::GetRemoteConfigValue(ConfigKey key) {
  // Items is used without a test of its own, relying on RemoteConfigData::TryValidate to refuse a
  // record that lacks it.
  return Data() ? FindConfigValue(*Data()->Items, key) : std::nullopt;
}

// Having no record gives -1, which differs from 0, the default of DataVersion.
int RemoteConfigDataHelper::GetRemoteConfigDataVersion() { return Data() ? Data()->DataVersion : -1; }

}  // namespace belay::inline config
