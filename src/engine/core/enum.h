#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enumeration whose names and values can be read at run time:
//   BELAY_ENUM(SceneType, None, Initial, Menu = 2, Game);
// Explicit values must be plain decimal numbers. Inside a class use BELAY_MEMBER_ENUM.
#define BELAY_ENUM(Type, ...) BELAY_DETAIL_ENUM(inline, Type, __VA_ARGS__)
#define BELAY_MEMBER_ENUM(Type, ...) BELAY_DETAIL_ENUM(friend, Type, __VA_ARGS__)

#define BELAY_DETAIL_ENUM(linkage, Type, ...)                            \
  enum class Type : int { __VA_ARGS__ };                                 \
  [[maybe_unused]] linkage const ::belay::EnumTable& EnumTableOf(Type) { \
    static const auto* table = new ::belay::EnumTable(#__VA_ARGS__);     \
    return *table;                                                       \
  }                                                                      \
  static_assert(true)

namespace belay::inline engine {

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  const std::vector<Entry>& Entries() const { return _entries; }
  // The number as text when no name has that value.
  std::string Name(int value) const;
  bool Contains(int value) const;
  std::optional<int> Parse(std::string_view name, bool ignoreCase) const;

 private:
  std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTableOf(value).Name(static_cast<int>(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
  return EnumTableOf(value).Contains(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const std::optional<int> value = EnumTableOf(E{}).Parse(name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
  return values;
}

}  // namespace belay::inline engine

// fmt writes such an enumeration by name.
template <belay::NamedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<std::string_view> {
  auto format(E value, format_context& context) const {
    return formatter<std::string_view>::format(belay::EnumName(value), context);
  }
};
