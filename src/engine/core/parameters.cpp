/*
 * Stores typed values under text keys, in a vector that keeps their order, and converts them to
 * text and to and from JSON. A value is one alternative of a variant, and the conversions dispatch
 * on the alternative it holds. Lists and maps hold further values, so reading and writing recurse
 * through the Value overloads of ReadJson and WriteJson. A round trip through JSON does not keep
 * every type: an int or an enumeration comes back as int64_t, a time span as a string and a boxed
 * object as null.
 */
#include "engine/core/parameters.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/record.h"
#include "engine/core/strings.h"

namespace belay::inline engine {
namespace {

// Joins several lambdas into one callable for std::visit. Where a typed lambda and a generic one
// fit equally well, the typed one wins, so a generic lambda serves as the fallback.
template <class... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
// Clang before 17 deduces no aggregate's arguments by itself.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

std::string TimeSpanText(TimeSpan span) {
  constexpr int64_t kTicksPerSecond = 10'000'000;
  // Rounds to ticks before splitting, so that the carry reaches the larger units: 59.99999999
  // seconds become 600,000,000 ticks and print as 00:01:00, not as 60 seconds.
  const int64_t ticks = std::llround(std::abs(span.seconds) * kTicksPerSecond);
  const int64_t seconds = ticks / kTicksPerSecond;
  std::string text = span.seconds < 0 ? "-" : "";
  // Days appear only from 24 hours on: 90061.5 seconds give "1.01:01:01.5000000".
  if (seconds >= 86400) text += fmt::format("{}.", seconds / 86400);
  text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  if (ticks % kTicksPerSecond != 0) text += fmt::format(".{:07}", ticks % kTicksPerSecond);
  return text;
}

template <class Entries>
void WriteEntries(Json& json, const Entries& entries) {
  // Set even when there are no entries, so that an empty map is written as {} and not null.
  // AppendMember also needs an object to append to.
  json = Json::object();
  for (const auto& [key, value] : entries) WriteJson(record_detail::AppendMember(json, key), value);
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
// Here and below the alternative is named outright, which leaves no implicit conversion to choose
// among bool, the numbers and std::any.
Value::Value(bool value) : _value(std::in_place_type<bool>, value) {}
Value::Value(int value) : _value(std::in_place_type<int>, value) {}
Value::Value(int64_t value) : _value(std::in_place_type<int64_t>, value) {}
Value::Value(float value) : _value(std::in_place_type<float>, value) {}
Value::Value(double value) : _value(std::in_place_type<double>, value) {}
Value::Value(std::string value) : _value(std::in_place_type<std::string>, std::move(value)) {}
Value::Value(std::string_view value) : Value(std::string(value)) {}
// A null pointer becomes a null value, as building a std::string from it would be undefined.
Value::Value(const char* value) : Value(value ? Value(std::string(value)) : Value()) {}
Value::Value(TimeSpan value) : _value(std::in_place_type<TimeSpan>, value) {}
Value::Value(List items) : _value(std::in_place_type<List>, std::move(items)) {}
Value::Value(const Parameters& map) : _value(std::in_place_type<Map>, map.begin(), map.end()) {}
Value::Value(Enumerator value) : _value(std::in_place_type<Enumerator>, value) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Boxed(std::any object) {
  Value value;
  // As<T> looks for numbers, bools, strings, time spans and enumerations in their own
  // alternatives, so one that was boxed reads back as nothing.
  value._value.emplace<std::any>(std::move(object));
  return value;
}

std::optional<double> Value::AsNumber() const {
  return std::visit(
      []<class T>(const T& value) -> std::optional<double> {
        // C++ counts bool as arithmetic, so it is excluded by hand: true does not read as 1. Whole
        // numbers stay exact up to 2^53, the limit of a double.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return static_cast<double>(value);
        return std::nullopt;
      },
      _value);
}

std::string Value::ToText() const {
  return std::visit(Overloaded{
                        [](bool value) -> std::string { return value ? "True" : "False"; },
                        [](int value) { return std::to_string(value); },
                        [](int64_t value) { return std::to_string(value); },
                        [](float value) { return FormatNumber(value); },
                        [](double value) { return FormatNumber(value); },
                        [](const std::string& value) { return value; },
                        [](Enumerator value) { return value.table->Name(value.number); },
                        [](TimeSpan value) { return TimeSpanText(value); },
                        [this](const List&) { return ToJson(*this); },
                        [this](const Map&) { return ToJson(*this); },
                        [](const auto&) { return std::string(); },
                    },
                    _value);
}

Parameters::Parameters() = default;

// Goes through Set, so a repeated key keeps its first place and takes its last value: a=1, b=2,
// a=3 gives a=3, b=2.
Parameters::Parameters(std::initializer_list<std::pair<std::string, Value>> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

void Parameters::Set(std::string_view key, Value value) {
  const auto entry = std::ranges::find(_entries, key, &Value::Map::value_type::first);
  if (entry != _entries.end()) {
    entry->second = std::move(value);
  } else {
    _entries.emplace_back(key, std::move(value));
  }
}

bool Parameters::TryAdd(std::string_view key, Value value) {
  if (Contains(key)) return false;
  _entries.emplace_back(key, std::move(value));
  return true;
}

void Parameters::SetAll(const Parameters& other) {
  for (const auto& [key, value] : other) Set(key, value);
}

bool Parameters::Remove(std::string_view key) {
  return std::erase_if(_entries, [&](const auto& entry) { return entry.first == key; }) > 0;
}

const Value* Parameters::Find(std::string_view key) const {
  const auto entry = std::ranges::find(_entries, key, &Value::Map::value_type::first);
  // Do not hold this pointer across a change to the map: the entries sit in a vector, which moves
  // them when it grows or closes a gap.
  return entry != _entries.end() ? &entry->second : nullptr;
}

std::vector<std::string> Parameters::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : _entries) keys.push_back(entry.first);
  return keys;
}

// The generic case takes bools, numbers, strings and lists. A list goes on to the vector overload,
// which calls back here for its elements.
void WriteJson(Json& json, const Value& value) {
  std::visit(Overloaded{
                 [&](std::monostate) { json = nullptr; },
                 [&](const std::any&) { json = nullptr; },
                 [&](Value::Enumerator enumerator) { json = enumerator.number; },
                 [&](TimeSpan span) { json = TimeSpanText(span); },
                 [&](const Value::Map& map) { WriteEntries(json, map); },
                 [&](const auto& plain) { WriteJson(json, plain); },
             },
             value.Get());
}

void WriteJson(Json& json, const Parameters& parameters) { WriteEntries(json, parameters); }

void ReadJson(const Json& json, Value& value) {
  const auto readAs = [&]<class T>(T typed) {
    ReadJson(json, typed);
    value = Value(std::move(typed));
  };
  if (json.is_boolean()) return readAs(false);
  // Must come before is_number, which also holds for integers: 1 reads as int64_t and 1.0 as
  // double.
  if (json.is_number_integer()) return readAs(int64_t{});
  if (json.is_number()) return readAs(0.0);
  if (json.is_string()) return readAs(std::string());
  if (json.is_array()) return readAs(Value::List());
  if (json.is_object()) return readAs(Parameters());
  value = nullptr;
}

void ReadJson(const Json& json, Parameters& parameters) {
  parameters = {};
  record_detail::ReadMembers(json, [&](const std::string& key, const Json& member) {
    // A null member stays in the map as a key with a null value, whereas a record's field would
    // keep its default.
    Value value;
    ReadJson(member, value);
    parameters._entries.emplace_back(key, std::move(value));
  });
}

}  // namespace belay::inline engine
