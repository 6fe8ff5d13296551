#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/parameters.h"

namespace belay::inline framework {

// One parameter of the level events. The feature that writes it declares it once, and writer and readers go through
// that declaration, so that they agree on its text and its type.
template <class T>
struct LevelEventKey {
  const char* name;

  // Nothing when the key is absent or holds another kind of value.
  std::optional<T> Get(const Parameters& parameters) const { return parameters.Get<T>(name); }
  T GetOr(const Parameters& parameters, T fallback) const { return Get(parameters).value_or(std::move(fallback)); }
  void Set(Parameters& parameters, T value) const { parameters.Set(name, Value(std::move(value))); }
  bool TryAdd(Parameters& parameters, T value) const { return parameters.TryAdd(name, Value(std::move(value))); }
  // For a map written out in full.
  std::pair<std::string, Value> With(T value) const { return {name, Value(std::move(value))}; }
};

}  // namespace belay::inline framework
