/*
 * Remembers for the run which source settled each remote key, and holds the accepted text of each
 * record in memory and in a file under the caches folder. RemoteConfigHelper::GetText drives it:
 * once a key has a source, it is answered from memory alone.
 */
#include "config/remote/remote_config_cache_helper.h"

#include <fmt/chrono.h>

#include "config/remote/remote_config_fetcher.h"
#include "engine/core/files.h"
#include "engine/platform/application.h"

namespace belay::inline config {
namespace {

std::vector<std::pair<std::string, RemoteConfigSource>>& Sources() {
  static std::vector<std::pair<std::string, RemoteConfigSource>> sources;
  return sources;
}

std::map<std::string, std::string>& Memory() {
  static std::map<std::string, std::string> texts;
  return texts;
}

std::filesystem::path CachePath() { return Application::DataFolder() / "caches"; }

// The time is in UTC. A date that was never stored has the default 0 and prints as 1970-01-01
// 00:00:00.
std::string DateText(const PersistedItem<int64_t>& item) {
  return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(PersistenceManager::Get(item))));
}

}  // namespace

std::optional<RemoteConfigSource> RemoteConfigCacheHelper::TryGetSourceCache(std::string_view key) {
  for (const auto& [known, source] : Sources()) {
    if (known == key) return source;
  }
  return std::nullopt;
}

void RemoteConfigCacheHelper::UpdateSourceCache(std::string_view key, RemoteConfigSource source) {
  if (!TryGetSourceCache(key)) Sources().emplace_back(key, source);
}

std::optional<std::string> RemoteConfigCacheHelper::TryGetMemoryCache(const std::string& name) {
  return Memory().contains(name) ? std::optional(Memory()[name]) : std::nullopt;
}

void RemoteConfigCacheHelper::UpdateMemoryCache(const std::string& name, std::string text) {
  Memory()[name] = std::move(text);
}

std::optional<std::string> RemoteConfigCacheHelper::TryGetFileCache(const std::string& name) {
  return ReadFile(CachePath() / name);
}

void RemoteConfigCacheHelper::UpdateFileCache(const std::string& name, std::string_view text) {
  // A missing file reads as nothing, which differs from any text, so it gets written; an unchanged
  // text costs no write.
  if (TryGetFileCache(name) != text) WriteFile(CachePath() / name, text);
}

void RemoteConfigCacheHelper::DeleteCaches() {
  std::error_code error;
  // Removes the files of all records at once but leaves the memory copies. With an error code the
  // call reports a failure instead of throwing, and a folder that does not exist is no failure.
  std::filesystem::remove_all(CachePath(), error);
  if (error) Log::Error("Failed to delete the remote config caches: {}", error.message());
}

std::string RemoteConfigCacheHelper::GetValidationsString() {
  std::string text;
  // The keys are left out, so a number can be matched to its record only by its place, which is
  // the order of settling.
  for (const auto& [key, source] : Sources()) text += fmt::format("{}:", static_cast<int>(source));
  return text;
}

void RemoteConfigCacheHelper::DebugRemoteConfigDetails() {
  std::string sources;
  for (const auto& [key, source] : Sources()) sources += fmt::format("\n{}: {}", key, source);
  Log::Info(
      "Remote Config Debug:\nLast successful fetch: {}\nLast fetch fail: {}\nStatus: {}\nLocker enabled: {}\n"
      "Remote Config Cache:{}",
      DateText(RemoteConfigFetcher::PersistedTypes::LastSuccessfulFetchDate),
      DateText(RemoteConfigFetcher::PersistedTypes::LastFetchFailDate), RemoteConfigFetcher::GetStatus(),
      RemoteConfigFetcher::LockerEnabled(), sources);
}

}  // namespace belay::inline config
