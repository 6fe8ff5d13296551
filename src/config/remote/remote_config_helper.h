#pragma once

#include <functional>

#include "config/config_key.h"
#include "engine/core/record.h"
#include "framework/startup/initializer.h"

namespace belay::inline config {

// A record that the remote configuration delivers.
template <class T>
concept BaseConfigData = Record<T> && requires(const T& record, std::string& error) {
  { record.TryValidate(error) } -> std::same_as<bool>;
};

// Reads remote records: from this run's fetch or else, where allowed, from the last good one on file.
class RemoteConfigHelper {
 public:
  static void InitBeforeLoad();

  // A record that cannot be read or fails its check is reported and passed over.
  template <BaseConfigData T>
  static std::optional<T> GetValue(const std::string& key, bool fileCacheEnabled) {
    // Kept from its check, so that a record is parsed once.
    std::optional<T> accepted;
    const auto check = [&](const std::string& text, std::string& error) {
      T record = FromJson<T>(text);
      if (!record.TryValidate(error)) return false;
      accepted = std::move(record);
      return true;
    };
    const std::optional<std::string> text = GetText(key, T::kFileName, check, fileCacheEnabled);
    if (text && !accepted) accepted = FromJson<T>(*text);
    return text ? accepted : std::nullopt;
  }

  static int64_t GetLastFetchTime();
  static int64_t GetLastFetchFailTime();
  // The fetch's status, the records' sources and the two times.
  static std::string GetRemoteDetailsString();
  static void DebugRemoteDetails();

 private:
  using Check = std::function<bool(const std::string& text, std::string& error)>;

  static std::optional<std::string> GetText(const std::string& key, const std::string& fileName, const Check& check,
                                            bool fileCacheEnabled);
};

// A remote record that is read once per run, at its first use after the remote configuration has started.
template <BaseConfigData T>
class SettledRecord {
 public:
  SettledRecord(std::string key, bool fileCacheEnabled) : _key(std::move(key)), _fileCacheEnabled(fileCacheEnabled) {}

  // Null without one.
  const T* Get() {
    // Flagged first: reporting a bad record sends an event, whose gatherers come back here.
    if (Initializer::IsInitCompleted(InitializableType::RemoteConfig) && !std::exchange(_isDataFetched, true)) {
      _record = RemoteConfigHelper::GetValue<T>(_key, _fileCacheEnabled);
    }
    return _record ? &*_record : nullptr;
  }

 private:
  std::string _key;
  bool _fileCacheEnabled;
  bool _isDataFetched = false;
  std::optional<T> _record;
};

// The remote containers, which come between the A/B variants and the local defaults.
class RemoteConfigDataHelper {
 public:
  static constexpr const char* RemoteConfigKey = "config_2";

  static std::optional<std::string> GetRemoteConfigValue(ConfigKey key);
  // -1 without a record.
  static int GetRemoteConfigDataVersion();
};

}  // namespace belay::inline config
