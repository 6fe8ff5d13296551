/*
 * Checks a config value, given as text, against the type of its key before it is accepted, and
 * holds the number parsers that define what is readable. TryValidate settles the type, and Check
 * then applies the rule for that type and the key's minimum. JSON records go to the validators
 * that the features supply. A failure travels back as a text plus a flag that decides whether it
 * is logged outside debugging.
 */
#include "config/config_data_validator.h"

#include <cmath>
#include <map>

#include "engine/core/parameters.h"
#include "engine/core/strings.h"

namespace belay::inline config {
namespace {

struct Failure {
  std::string text;
  bool loggedOnlyWhenDebugging = false;
};

// Asked of the features at the first check of a record.
const RecordValidators& Validators() {
  static RecordValidators validators;
  if (validators.empty()) validators = Hooks().recordValidators();
  return validators;
}

// Drops blanks and one leading plus, so " +5 " becomes "5". "+-5" stays whole, as removing its
// plus would turn it into a valid -5.
std::string_view BareNumber(std::string_view text) {
  text = Trim(text);
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

// A value its getter cannot hold would read as 0, so it is refused as a bad record is.
bool FitsItsReader(const std::string& key, const std::string& value) {
  const std::optional<ConfigKey> known = ParseEnum<ConfigKey>(key);
  // 2147483648 passes for a key read as 64 bits but fails for one read as int. A key that is not
  // in the enum is held to the int range.
  if (known && ConfigSystem::IsInt64(*known)) return ConfigParseHelper::ParseToInt64(value).has_value();
  return ConfigParseHelper::ParseToInt(value).has_value();
}

std::optional<Failure> CheckRecord(const std::string& name, const std::string& value, bool debuggingEnabled) {
  const std::optional<ConfigKey> key = ParseEnum<ConfigKey>(name);
  if (!key) return Failure{"Failed to parse key: " + name};
  // This must come before the at() below, which throws for a missing key.
  if (!Validators().contains(*key)) return Failure{"Failed to find validator for key: " + name};
  if (!Validators().at(*key)(value, debuggingEnabled)) return Failure{"Failed to validate json for key: " + name, true};
  return std::nullopt;
}

std::optional<Failure> Check(const std::string& key, const std::string& value, std::optional<ConfigType> type,
                             bool debuggingEnabled) {
  if (!type) return Failure{"Failed to parse config type: -1"};
  if (type == ConfigType::Json) return CheckRecord(key, value, debuggingEnabled);
  // The comma test is needed because ParseToFloat drops commas: "1,5" would pass as 15.
  if (type == ConfigType::Float && (!ConfigParseHelper::ParseToFloat(value) || value.find(',') != std::string::npos)) {
    return Failure{"Failed to parse float value for key: " + key, true};
  }
  if (type == ConfigType::Int && !FitsItsReader(key, value)) {
    return Failure{"Failed to parse int value for key: " + key, true};
  }
  if (type == ConfigType::Bool && value != "true" && value != "false") {
    return Failure{"Failed to parse bool value: " + value};
  }
  const std::optional<ConfigKey> known = ParseEnum<ConfigKey>(key);
  const std::optional<float> minimum = known ? ConfigSystem::GetConfigMinimum(*known) : std::nullopt;
  // An empty optional compares as less than any number, so a value that cannot be parsed is also
  // refused when its key has a minimum.
  if (minimum && ConfigParseHelper::ParseToFloat(value) < *minimum) {
    return Failure{fmt::format("The value {} of {} is below its least, {}", Trim(value), key, *minimum)};
  }
  return std::nullopt;
}

}  // namespace

bool ConfigDataValidator::TryValidate(const std::string& key, const std::string& value, std::string& error,
                                      std::optional<ConfigType> type, bool debuggingEnabled) {
  if (!type) {
    const std::optional<ConfigKey> known = ParseEnum<ConfigKey>(key);
    if (!known) {
      // Without a given type, an unknown key passes although `error` is filled, so callers must go
      // by the return value and not by the text.
      error = key + " is not existing. Skipping";
      Log::Error("{}", error);
      return true;
    }
    type = ConfigSystem::GetConfigType(*known);
  }

  const std::optional<Failure> failure = Check(key, value, type, debuggingEnabled);
  // Success clears the text, so nothing from an earlier check stays in `error`.
  error = failure ? failure->text : "";
  if (failure && (debuggingEnabled || !failure->loggedOnlyWhenDebugging)) Log::Error("{}", error);
  return !failure;
}

bool ConfigDataValidator::ValidateJSON(const std::string& text) {
  try {
    FromJson<Value>(text);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

std::optional<int> ConfigParseHelper::ParseToInt(std::string_view text) { return ParseInt(BareNumber(text)); }

std::optional<int64_t> ConfigParseHelper::ParseToInt64(std::string_view text) { return ParseInt64(BareNumber(text)); }

std::optional<float> ConfigParseHelper::ParseToFloat(std::string_view text) {
  // Commas count as group separators: "1,234.5" reads as 1234.5. Infinity and NaN are refused even
  // if the parser accepts them.
  const std::optional<float> value = ParseFloat(ReplaceAll(std::string(BareNumber(text)), ",", ""));
  return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace belay::inline config
