#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum.h"

namespace belay::inline engine {

class Parameters;

struct TimeSpan {
  double seconds = 0;
};

// One typed value of a parameter map. Null and empty text differ, and each width of number keeps its type.
class Value {
 public:
  struct Enumerator {
    const EnumTable* table;
    int number;
  };
  using List = std::vector<Value>;
  using Map = std::vector<std::pair<std::string, Value>>;
  using Variant = std::variant<std::monostate, bool, int, int64_t, float, double, std::string, Enumerator, TimeSpan,
                               List, Map, std::any>;

  Value();
  Value(std::nullptr_t);
  Value(bool value);
  Value(int value);
  Value(int64_t value);
  Value(float value);
  Value(double value);
  Value(std::string value);
  Value(std::string_view value);
  Value(const char* value);
  Value(TimeSpan value);
  Value(List items);
  Value(const Parameters& map);
  template <NamedEnum E>
  Value(E value) : Value(Enumerator{&EnumTableOf(value), static_cast<int>(value)}) {}
  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
  template <class T>
  Value(const std::vector<T>& items) : Value(List(items.begin(), items.end())) {}
  // Any other pointer would turn into a bool.
  Value(const void*) = delete;

  // Out of line, as the variant's are slow to compile.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  // Carries anything else from one handler to another; read it back with As<T>. Its text is empty and its JSON null.
  static Value Boxed(std::any object);

  bool IsNull() const { return _value.index() == 0; }
  const Variant& Get() const { return _value; }

  // Nothing when the value is of another kind. Numbers convert to one another.
  template <class T>
  std::optional<T> As() const {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, TimeSpan>) {
      if (const T* value = std::get_if<T>(&_value)) return *value;
    } else if constexpr (std::is_arithmetic_v<T>) {
      if (const std::optional<double> number = AsNumber()) return static_cast<T>(*number);
    } else if constexpr (NamedEnum<T>) {
      const auto* value = std::get_if<Enumerator>(&_value);
      if (value && value->table == &EnumTableOf(T{})) return static_cast<T>(value->number);
    } else {
      if (const T* value = std::any_cast<T>(std::get_if<std::any>(&_value))) return *value;
    }
    return std::nullopt;
  }

  // Null is empty, a bool "True" or "False", an enumeration its name, a time span "hh:mm:ss.fffffff", a list or a
  // map its JSON.
  std::string ToText() const;

 private:
  explicit Value(Enumerator value);
  std::optional<double> AsNumber() const;

  Variant _value;
};

// Typed values by text key, in the order in which the keys were first set.
class Parameters {
 public:
  Parameters();
  Parameters(std::initializer_list<std::pair<std::string, Value>> entries);

  // Replaces the value of a key in its place, or appends it.
  void Set(std::string_view key, Value value);
  // Leaves a key that is already there alone, and says whether it added it.
  bool TryAdd(std::string_view key, Value value);
  void SetAll(const Parameters& other);
  bool Remove(std::string_view key);

  const Value* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  std::vector<std::string> Keys() const;

  // Nothing when the key is absent or its value is of another kind.
  template <class T>
  std::optional<T> Get(std::string_view key) const {
    const Value* value = Find(key);
    return value ? value->As<T>() : std::nullopt;
  }

  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  // Appends what a JSON object holds in one pass, as its keys differ.
  friend void ReadJson(const nlohmann::ordered_json& json, Parameters& parameters);

  Value::Map _entries;
};

// An enumeration is written as its number and a time span as its text.
void WriteJson(nlohmann::ordered_json& json, const Value& value);
void WriteJson(nlohmann::ordered_json& json, const Parameters& parameters);
// Whole numbers read as int64_t and all others as double.
void ReadJson(const nlohmann::ordered_json& json, Value& value);
void ReadJson(const nlohmann::ordered_json& json, Parameters& parameters);

}  // namespace belay::inline engine
