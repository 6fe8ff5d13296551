#pragma once

#include "engine/core/enum.h"

namespace belay::inline config {

BELAY_ENUM(RemoteConfigSource, None, Cache, Remote, LockByForce);

// Where each remote record came from in this run, and the last good text of each, in memory and in a file.
// Sources go by remote key and texts by the record's file name.
class RemoteConfigCacheHelper {
 public:
  static std::optional<RemoteConfigSource> TryGetSourceCache(std::string_view key);
  // A key's first source stays.
  static void UpdateSourceCache(std::string_view key, RemoteConfigSource source);

  static std::optional<std::string> TryGetMemoryCache(const std::string& name);
  static void UpdateMemoryCache(const std::string& name, std::string text);
  static std::optional<std::string> TryGetFileCache(const std::string& name);
  // A failure is only logged.
  static void UpdateFileCache(const std::string& name, std::string_view text);
  static void DeleteCaches();

  // Each source's number and a colon: "2:2:".
  static std::string GetValidationsString();
  static void DebugRemoteConfigDetails();
};

}  // namespace belay::inline config
