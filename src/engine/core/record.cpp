#include "engine/core/record.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace belay::inline engine {
namespace {

// Deeper nesting would overflow the stack when the document is copied or written.
constexpr int kMaximumDepth = 64;

void Expect(bool holds, const char* expected, const Json& json) {
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", expected, json.type_name()));
}

}  // namespace

namespace record_detail {

void Parse(std::string_view text, const Reader& read) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaximumDepth) throw JsonError("nested too deeply");
    return true;
  };
  try {
    read(Json::parse(text, limitDepth));
  } catch (const Json::exception& exception) {
    throw JsonError(exception.what());
  }
}

std::string Dump(const Writer& write, bool indented) {
  Json json;
  write(json);
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

bool IsNull(const Json& json) { return json.is_null(); }

std::optional<std::string> AsText(const Json& json) {
  return json.is_string() ? std::optional(json.get<std::string>()) : std::nullopt;
}

void ReadElements(const Json& json, const Reader& read) {
  Expect(json.is_array(), "a list", json);
  for (size_t i = 0; i < json.size(); ++i) {
    try {
      read(json[i]);
    } catch (const JsonError& error) {
      RethrowInside(fmt::format("[{}]", i), error);
    }
  }
}

void ReadMembers(const Json& json, const std::function<void(const std::string&, const Json&)>& read) {
  Expect(json.is_object(), "an object", json);
  for (const auto& [key, member] : json.items()) read(key, member);
}

std::string_view NextName(std::string_view& names) {
  const size_t end = std::min(names.find(','), names.size());
  const std::string_view name = Trim(names.substr(0, end));
  names.remove_prefix(std::min(end + 1, names.size()));
  return name;
}

const Json* FindField(const Json& object, std::string_view name) {
  Expect(object.is_object(), "an object", object);
  const auto field = object.find(std::string(name));
  return field != object.end() && !field->is_null() ? &*field : nullptr;
}

void RethrowInside(std::string_view field, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", field, error.what()));
}

int64_t ParseIntegerKey(const std::string& key) {
  const std::optional<int64_t> number = ParseInt64(key);
  if (!number) throw JsonError("unknown key " + key);
  return *number;
}

void MakeArray(Json& json) { json = Json::array(); }

void MakeObject(Json& json) { json = Json::object(); }

Json& Append(Json& array) { return array.emplace_back(); }

Json& Member(Json& object, std::string_view name) { return object[std::string(name)]; }

}  // namespace record_detail

void ReadJson(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void ReadJson(const Json& json, int& value) {
  int64_t wide = 0;
  ReadJson(json, wide);
  Expect(std::in_range<int>(wide), "a 32-bit number", json);
  value = static_cast<int>(wide);
}

void ReadJson(const Json& json, int64_t& value) {
  Expect(json.is_number(), "a whole number", json);
  const double number = json.get<double>();
  Expect(number == std::trunc(number) && std::abs(number) <= 0x1p63, "a whole number", json);
  Expect(json.is_number_integer() || std::abs(number) < 0x1p63, "a 64-bit number", json);
  value = json.get<int64_t>();
}

void ReadJson(const Json& json, float& value) {
  double wide = 0;
  ReadJson(json, wide);
  Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number", json);
  value = static_cast<float>(wide);
}

void ReadJson(const Json& json, double& value) {
  Expect(json.is_number(), "a number", json);
  value = json.get<double>();
}

void ReadJson(const Json& json, std::string& value) {
  Expect(json.is_string(), "text", json);
  value = json.get<std::string>();
}

void WriteJson(Json& json, bool value) { json = value; }
void WriteJson(Json& json, int value) { json = value; }
void WriteJson(Json& json, int64_t value) { json = value; }
// By way of its shortest text, or 1.1f would be written as 1.100000023841858.
void WriteJson(Json& json, float value) { json = ParseDouble(FormatNumber(value)).value_or(0); }
void WriteJson(Json& json, double value) { json = value; }
void WriteJson(Json& json, const std::string& value) { json = value; }

}  // namespace belay::inline engine
