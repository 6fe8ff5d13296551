/*
 * Turns the text of an enumeration's declaration into a list of names and values, then answers
 * lookups by scanning it in order, so the first of several names with one value is printed.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace belay::inline engine {

// Entries hold views, so the text must outlive the table; the macro passes a string literal.
EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (std::string_view item : Split(declaration, ',')) {
    const size_t equals = item.find('=');
    if (equals != std::string_view::npos) next = ParseInt(Trim(item.substr(equals + 1))).value();
    const std::string_view name = Trim(item.substr(0, equals));
    // "None, Menu = 2, Game" gives 0, 2 and 3; an empty item uses up no number.
    if (!name.empty()) _entries.push_back({name, next++});
  }
}

std::string EnumTable::Name(int value) const {
  const auto entry = std::ranges::find(_entries, value, &Entry::value);
  return entry != _entries.end() ? std::string(entry->name) : std::to_string(value);
}

bool EnumTable::Contains(int value) const {
  return std::ranges::find(_entries, value, &Entry::value) != _entries.end();
}

std::optional<int> EnumTable::Parse(std::string_view name, bool ignoreCase) const {
  for (const Entry& entry : _entries) {
    if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace belay::inline engine
