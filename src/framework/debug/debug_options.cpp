/*
 * Keeps the debug options in one list of categories, which is made on first use and lives as long
 * as the program. Named finds a category or adds it, and the Add methods append an option and
 * return the same category, so that calls can be chained.
 */
#include "framework/debug/debug_options.h"

#include <deque>

namespace belay::inline framework {
namespace {

// A deque, since its emplace_back leaves references to the elements valid: what Named and All
// handed out must outlast the adding of further categories.
std::deque<DebugCategory>& Categories() {
  static std::deque<DebugCategory> categories;
  return categories;
}

}  // namespace

DebugCategory& DebugCategory::Named(std::string_view name) {
  const auto known = std::ranges::find(Categories(), name, &DebugCategory::_name);
  if (known != Categories().end()) return *known;
  Categories().emplace_back()._name = name;
  return Categories().back();
}

std::vector<const DebugCategory*> DebugCategory::All() {
  std::vector<const DebugCategory*> all;
  for (const DebugCategory& category : Categories()) all.push_back(&category);
  return all;
}

DebugCategory& DebugCategory::AddAction(std::string name, Action action) {
  // Nothing looks for an equal name, so an option added twice is listed twice.
  _options.push_back({std::move(name), std::move(action)});
  return *this;
}

DebugCategory& DebugCategory::AddInt(std::string name, std::function<int()> get, std::function<void(int)> set) {
  _options.push_back({std::move(name), DebugProperty<int>{std::move(get), std::move(set)}});
  return *this;
}

DebugCategory& DebugCategory::AddBool(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
  _options.push_back({std::move(name), DebugProperty<bool>{std::move(get), std::move(set)}});
  return *this;
}

DebugCategory& DebugCategory::AddText(std::string name, std::function<std::string()> get) {
  _options.push_back({std::move(name), DebugProperty<std::string>{std::move(get), {}}});
  return *this;
}

}  // namespace belay::inline framework
