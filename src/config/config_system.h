#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "config/config_key.h"
#include "engine/core/record.h"

namespace belay::inline config {

BELAY_ENUM(ConfigType, Float, Int, Bool, String, Json);

// The tunables. A value that has been read stays the same until the next scene unload.
// A key that nobody answers is logged and reads as false, 0 or an empty record.
class ConfigSystem {
 public:
  using ValueProvider = std::function<std::optional<std::string>(ConfigKey)>;

  static void AddToInitializer();

  static bool GetBool(ConfigKey key);
  static int GetInt(ConfigKey key);
  // For epoch seconds, which pass 32 bits from 2038.
  static int64_t GetInt64(ConfigKey key);
  // Whether an Int tunable is read with GetInt64; every other one is read with GetInt and checked to fit 32 bits.
  static bool IsInt64(ConfigKey key);
  static float GetFloat(ConfigKey key);
  static std::optional<std::string> GetString(ConfigKey key);
  template <class T>
  static T GetJson(ConfigKey key) {
    std::any& cached = CachedRecord(key);
    if (!cached.has_value()) {
      const std::optional<std::string> text = GetConfigDataValue(key);
      const std::optional<T> record = text ? TryFromJson<T>(*text, EnumName(key)) : std::nullopt;
      if (!record) return {};
      cached = *record;
    }
    return std::any_cast<const T&>(cached);
  }

  // The provider added last is asked first.
  static void AddConfigValueProvider(ValueProvider provider);
  // Uncached.
  static std::optional<std::string> GetConfigDataValue(ConfigKey key);
  static std::optional<std::string> GetLocalConfigDataValue(ConfigKey key);
  // Nothing when no local default lists the key.
  static std::optional<ConfigType> GetConfigType(ConfigKey key);
  // Of a number that its local default bounds below, as a price is.
  static std::optional<float> GetConfigMinimum(ConfigKey key);
  // Before start-up, for development tools. False when no local default lists the key, or the value fails the check
  // that the game makes of it; a record's check needs the game's hooks.
  static bool OverrideLocalDefault(ConfigKey key, std::string value);

  static void DebugConfigValues();

 private:
  static std::any& CachedRecord(ConfigKey key);
};

class ConfigCacheSystem {
 public:
  static void Initialize();
  static void ResetCaches();
};

}  // namespace belay::inline config
