#pragma once

#include <functional>
#include <optional>
#include <string>

namespace belay::sdk {

// Texts by key from the remote configuration service. The stand-in's server is remote_config.json in the data folder.
class RemoteConfig {
 public:
  // No value is served longer than this, nor more than kMostServedBytes in all: what is longer is refused at the
  // fetch and logged. The longest record that the game reads is a fifth of it.
  static constexpr size_t kMostValueBytes = 64 << 10;
  static constexpr size_t kMostServedBytes = 256 << 10;

  struct FetchSettings {
    int timeoutMilliseconds;
    int minimumIntervalMilliseconds;
  };

  // It lives in the analytics service's application, and is missing when that is.
  static bool IsAvailable();

  static void SetFetchSettings(FetchSettings settings);
  // Answers once, by the time-out at the latest: with nothing, or with what went wrong.
  static void Fetch(int cacheExpirationMilliseconds, std::function<void(std::optional<std::string> error)> onDone);
  // Puts the fetched values in force. They stay so across runs, until the next activation.
  static void Activate();

  // Empty for a key that the service lacks.
  static std::string GetString(std::string_view key);
};

}  // namespace belay::sdk
