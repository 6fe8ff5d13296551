/*
 * Turns JSON text into typed values and back, beneath the templates of the header. Parse has a
 * Builder make a document from the parser's events and hands it to a reader, while Dump lets a
 * writer fill a document and prints it. The ReadJson overloads check what they find before
 * converting it and throw JsonError when it does not fit. On the way out, RethrowInside puts the
 * enclosing field or list index in front, so the message reads like a path: "Items: [2]: expected
 * text, found number".
 */
#include "engine/core/record.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/strings.h"

namespace belay::inline engine {
namespace {

// Deeper nesting would overflow the stack when the document is copied or written.
constexpr int kMaximumDepth = 64;

// Builds the document from the parser's events. The library's own builder is quadratic with a depth callback, and
// also without one in an object of many members, as each is looked up among those before it.
class Builder {
 public:
  explicit Builder(Json& root) : _root(root) {}

  // The handlers return true to let the parser go on; failures leave as exceptions instead.
  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(std::move(value)); }
  bool start_object(size_t) { return Open(Json::object()); }
  bool start_array(size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  // A repeated key takes the later value, as the library's builder does.
  bool key(std::string& name) {
    Opened& object = _open.back();
    Members& members = object.json->get_ref<Json::object_t&>();
    const size_t index = Find(object, members, name);
    if (index == members.size()) members.emplace_back(std::move(name), nullptr);
    // The value arrives with a later event, so its place is kept for Place. Nothing is added to
    // this object in between, so the pointer holds until then.
    _member = &members[index].second;
    return true;
  }

  // Throws instead of returning false, so Parse need not check the result of sax_parse.
  [[noreturn]] bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error) {
    throw JsonError(error.what());
  }

 private:
  using Members = Json::object_t::Container;

  // Beyond this many members, an object's keys are looked up by hash.
  static constexpr size_t kFewMembers = 16;

  struct Opened {
    Json* json;
    // Of a large object's members, by key.
    std::unordered_map<std::string, size_t> indices;
  };

  // Where the key is among the object's members, or their count when it is new.
  static size_t Find(Opened& object, const Members& members, const std::string& name) {
    if (members.size() < kFewMembers) {
      return static_cast<size_t>(std::ranges::find(members, name, &Members::value_type::first) - members.begin());
    }
    // Built once, when a key arrives and the object already has 16 members; later keys are added
    // one by one below.
    if (object.indices.empty()) {
      for (size_t i = 0; i < members.size(); ++i) object.indices.emplace(members[i].first, i);
    }
    // A new key is recorded here under the index it is about to get, so the caller must append the
    // member at once or the indices would no longer match.
    return object.indices.try_emplace(name, members.size()).first->second;
  }

  // Puts a value at the root when nothing is open, at the end of an open array, or in the member
  // that key() named last.
  Json& Place(Json value) {
    if (_open.empty()) return _root = std::move(value);
    if (_open.back().json->is_array())
      return _open.back().json->get_ref<Json::array_t&>().emplace_back(std::move(value));
    return *_member = std::move(value);
  }

  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json container) {
    // With 64 containers open, the 65th is refused.
    if (_open.size() >= kMaximumDepth) throw JsonError("nested too deeply");
    // Place runs before the push, while the parent is still the innermost container, so the new
    // one lands inside it.
    _open.push_back({&Place(std::move(container)), {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json& _root;
  // The pointers lead into the document itself. They stay valid because a parent gains no element
  // while a child is open, so its storage does not move.
  std::vector<Opened> _open;
  Json* _member = nullptr;
};

void Expect(bool holds, const char* expected, const Json& json) {
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", expected, json.type_name()));
}

}  // namespace

namespace record_detail {

void Parse(std::string_view text, const Reader& read) {
  Json json;
  try {
    Builder builder(json);
    Json::sax_parse(text, &builder);
    // Inside the try, so that a library exception thrown by the reader also comes out as
    // JsonError.
    read(json);
  } catch (const Json::exception& exception) {
    throw JsonError(exception.what());
  }
}

std::string Dump(const Writer& write, bool indented) {
  Json json;
  write(json);
  // An indent of -1 prints on a single line. Invalid UTF-8 is replaced, where the default handler
  // would throw.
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
  // From "Type, Amount" the first call cuts "Type" and leaves " Amount". The next finds no comma,
  // so min turns npos into the length, and the list ends up empty.
  const size_t end = std::min(names.find(','), names.size());
  const std::string_view name = Trim(names.substr(0, end));
  names.remove_prefix(std::min(end + 1, names.size()));
  return name;
}

const Json* FindField(const Json& object, std::string_view name) {
  // ReadField calls this outside its try, so a non-object is reported under the enclosing field
  // and not under `name`.
  Expect(object.is_object(), "an object", object);
  const auto field = object.find(std::string(name));
  return field != object.end() && !field->is_null() ? &*field : nullptr;
}

void RethrowInside(std::string_view field, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", field, error.what()));
}

// JSON keys are text, so a map with numeric keys converts them here, as does one with enumeration
// keys when the key is not a known name.
int64_t ParseIntegerKey(const std::string& key) {
  const std::optional<int64_t> number = ParseInt64(key);
  if (!number) throw JsonError("unknown key " + key);
  return *number;
}

void MakeArray(Json& json) { json = Json::array(); }

void MakeObject(Json& json) { json = Json::object(); }

// The new element starts as null, which is what an empty optional leaves, as it writes nothing.
// Fill it before the next Append, which may move the elements.
Json& Append(Json& array) { return array.emplace_back(); }

// Here operator[] turns a null document into an object, so WriteFields needs no MakeObject first.
Json& Member(Json& object, std::string_view name) { return object[std::string(name)]; }

Json& AppendMember(Json& object, std::string_view name) {
  // Call MakeObject first, as get_ref throws when the document is still null.
  return object.get_ref<Json::object_t&>().emplace_back(name, nullptr).second;
}

}  // namespace record_detail

void ReadJson(const Json& json, bool& value) {
  Expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void ReadJson(const Json& json, int& value) {
  int64_t wide = 0;
  // Read wide first, so that 3000000000 is refused instead of wrapping to a negative int.
  ReadJson(json, wide);
  Expect(std::in_range<int>(wide), "a 32-bit number", json);
  value = static_cast<int>(wide);
}

void ReadJson(const Json& json, int64_t& value) {
  // Whole numbers may be written as floating point: 3.0 reads as 3, while 3.5 is refused.
  Expect(json.is_number(), "a whole number", json);
  const double number = json.get<double>();
  Expect(number == std::trunc(number) && std::abs(number) <= 0x1p63, "a whole number", json);
  Expect(json.is_number_integer() || std::abs(number) < 0x1p63, "a 64-bit number", json);
  value = json.get<int64_t>();
}

void ReadJson(const Json& json, float& value) {
  double wide = 0;
  ReadJson(json, wide);
  // 1e39 fits a double but not a float, which ends near 3.4e38, so it is refused before the cast.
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
