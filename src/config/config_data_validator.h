#pragma once

#include "config/config_system.h"
#include "framework/game_hooks.h"

namespace belay::inline config {

// Checks a tunable's text against its type, for local defaults and remote records alike.
class ConfigDataValidator {
 public:
  // The validators of JSON tunables' records, each of which has `static constexpr ConfigKey ConfigsToValidate[]`
  // and a static TryValidate. A later type takes over a key from an earlier one.
  template <class... T>
  static RecordValidators ValidatorsOf() {
    RecordValidators validators;
    (..., [&] {
      for (ConfigKey key : T::ConfigsToValidate) validators[key] = T::TryValidate;
    }());
    return validators;
  }

  // Without a type, that of the key's local default holds; a name that is no key is then logged and passes.
  static bool TryValidate(const std::string& key, const std::string& value, std::string& error,
                          std::optional<ConfigType> type = std::nullopt, bool debuggingEnabled = true);
  static bool ValidateJSON(const std::string& text);
};

// Blanks around a number and a leading sign are allowed.
class ConfigParseHelper {
 public:
  static std::optional<int> ParseToInt(std::string_view text);
  static std::optional<int64_t> ParseToInt64(std::string_view text);
  static std::optional<float> ParseToFloat(std::string_view text);
  static bool ParseToBool(std::string_view text) { return text == "true"; }
};

}  // namespace belay::inline config
