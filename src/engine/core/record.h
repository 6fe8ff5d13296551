#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/log.h"

// Makes a plain struct readable and writable as JSON, with the field names as keys:
//   struct RewardData {
//     InventoryItemType Type{};
//     int Amount = 0;
//     BELAY_RECORD(Type, Amount);
//   };
// A field may be a bool, number, string, enumeration (written as its number; its name is read too), record, or a
// vector, map or optional of those. A missing or null field keeps its default and an unknown key is ignored.
// Any other type joins in by overloading ReadJson and WriteJson in its own namespace.
#define BELAY_RECORD(...)                                                      \
  void ReadFields(const ::belay::Json& belayJson) {                            \
    ::belay::record_detail::ReadFields(belayJson, #__VA_ARGS__, __VA_ARGS__);  \
  }                                                                            \
  void WriteFields(::belay::Json& belayJson) const {                           \
    ::belay::record_detail::WriteFields(belayJson, #__VA_ARGS__, __VA_ARGS__); \
  }                                                                            \
  static_assert(true)

namespace belay::inline engine {

// Only declared here, as its header is slow to compile. Include <nlohmann/json.hpp> for free-form JSON.
using Json = nlohmann::ordered_json;

// The text is not JSON, or not of the expected shape. The message names the field.
struct JsonError : std::runtime_error {
  using runtime_error::runtime_error;
};

template <class T>
concept Record = requires(T& record, const Json& json) {
  record.ReadFields(json);
};

namespace record_detail {

using Reader = std::function<void(const Json&)>;
using Writer = std::function<void(Json&)>;

void Parse(std::string_view text, const Reader& read);
std::string Dump(const Writer& write, bool indented);
bool IsNull(const Json& json);
std::optional<std::string> AsText(const Json& json);
void ReadElements(const Json& json, const Reader& read);
void ReadMembers(const Json& json, const std::function<void(const std::string& key, const Json&)>& read);
// Takes the next name off a comma-separated list.
std::string_view NextName(std::string_view& names);
const Json* FindField(const Json& object, std::string_view name);
[[noreturn]] void RethrowInside(std::string_view field, const JsonError& error);
int64_t ParseIntegerKey(const std::string& key);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& Append(Json& array);
Json& Member(Json& object, std::string_view name);
// Adds a member that the object does not hold yet, without looking among the others, so that writing a map is linear.
Json& AppendMember(Json& object, std::string_view name);

}  // namespace record_detail

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, int64_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
void WriteJson(Json& json, bool value);
void WriteJson(Json& json, int value);
void WriteJson(Json& json, int64_t value);
void WriteJson(Json& json, float value);
void WriteJson(Json& json, double value);
void WriteJson(Json& json, const std::string& value);
void WriteJson(Json& json, const char* value) = delete;

// Declared ahead, so that containers nest in any order.
template <class T>
void ReadJson(const Json& json, std::vector<T>& items);
template <class T>
void ReadJson(const Json& json, std::optional<T>& value);
template <class K, class T>
void ReadJson(const Json& json, std::map<K, T>& items);
template <class T>
void WriteJson(Json& json, const std::vector<T>& items);
template <class T>
void WriteJson(Json& json, const std::optional<T>& value);
template <class K, class T>
void WriteJson(Json& json, const std::map<K, T>& items);

template <Record T>
void ReadJson(const Json& json, T& record) {
  record.ReadFields(json);
}
template <Record T>
void WriteJson(Json& json, const T& record) {
  record.WriteFields(json);
}

// A number without a name is refused, so that no table is ever indexed by one.
template <NamedEnum E>
void ReadJson(const Json& json, E& value) {
  if (const auto name = record_detail::AsText(json)) {
    const std::optional<E> parsed = ParseEnum<E>(*name, true);
    if (!parsed) throw JsonError("unknown name " + *name);
    value = *parsed;
    return;
  }
  int number = 0;
  ReadJson(json, number);
  if (!IsDefined(static_cast<E>(number))) throw JsonError("unknown value " + std::to_string(number));
  value = static_cast<E>(number);
}
template <NamedEnum E>
void WriteJson(Json& json, E value) {
  WriteJson(json, static_cast<int>(value));
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& items) {
  items.clear();
  record_detail::ReadElements(json, [&](const Json& element) {
    T item{};
    ReadJson(element, item);
    items.push_back(std::move(item));
  });
}
template <class T>
void WriteJson(Json& json, const std::vector<T>& items) {
  record_detail::MakeArray(json);
  for (const T& item : items) WriteJson(record_detail::Append(json), item);
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
  if (record_detail::IsNull(json)) return value.reset();
  T item{};
  ReadJson(json, item);
  value = std::move(item);
}
template <class T>
void WriteJson(Json& json, const std::optional<T>& value) {
  if (value) WriteJson(json, *value);
}

// Keys are strings, whole numbers, or enumerations by name.
template <class K, class T>
void ReadJson(const Json& json, std::map<K, T>& items) {
  items.clear();
  record_detail::ReadMembers(json, [&](const std::string& key, const Json& member) {
    if constexpr (NamedEnum<K>) {
      const std::optional<K> named = ParseEnum<K>(key, true);
      ReadJson(member, items[named ? *named : static_cast<K>(record_detail::ParseIntegerKey(key))]);
    } else if constexpr (std::integral<K>) {
      ReadJson(member, items[static_cast<K>(record_detail::ParseIntegerKey(key))]);
    } else {
      ReadJson(member, items[key]);
    }
  });
}
template <class K, class T>
void WriteJson(Json& json, const std::map<K, T>& items) {
  record_detail::MakeObject(json);
  for (const auto& [key, item] : items) WriteJson(record_detail::AppendMember(json, fmt::format("{}", key)), item);
}

namespace record_detail {

template <class T>
void ReadField(const Json& object, std::string_view name, T& field) {
  const Json* value = FindField(object, name);
  try {
    if (value) ReadJson(*value, field);
  } catch (const JsonError& error) {
    RethrowInside(name, error);
  }
}

template <class... Fields>
void ReadFields(const Json& json, std::string_view names, Fields&... fields) {
  (ReadField(json, NextName(names), fields), ...);
}

template <class... Fields>
void WriteFields(Json& json, std::string_view names, const Fields&... fields) {
  (WriteJson(Member(json, NextName(names)), fields), ...);
}

}  // namespace record_detail

template <class T>
std::string ToJson(const T& value, bool indented = false) {
  return record_detail::Dump([&](Json& json) { WriteJson(json, value); }, indented);
}

// Throws JsonError.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  record_detail::Parse(text, [&](const Json& json) { ReadJson(json, value); });
  return value;
}

// Logs an error that names `what` and gives nothing when the text is malformed.
template <class T>
std::optional<T> TryFromJson(std::string_view text, std::string_view what) {
  try {
    return FromJson<T>(text);
  } catch (const JsonError& error) {
    Log::Error("[json] {} is malformed: {}", what, error.what());
    return std::nullopt;
  }
}

}  // namespace belay::inline engine
