#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/event.h"

namespace belay::inline framework {

// Read-only without a setter.
template <class T>
struct DebugProperty {
  std::function<T()> get;
  std::function<void(T)> set;
};

struct DebugOption {
  std::string name;
  std::variant<Action, DebugProperty<int>, DebugProperty<bool>, DebugProperty<std::string>> control;
};

// One heading of the testers' panel. A feature adds its options from its registration function:
//   DebugCategory::Named("Lives").AddInt("CurrentLife", GetLives, SetLives).AddAction("Refill", Refill);
// Getters run in every frame in which their option is on show. What an action logs appears in the panel.
class DebugCategory {
 public:
  static DebugCategory& Named(std::string_view name);
  // In the order in which they were first named.
  static std::vector<const DebugCategory*> All();

  DebugCategory& AddAction(std::string name, Action action);
  DebugCategory& AddInt(std::string name, std::function<int()> get, std::function<void(int)> set = {});
  DebugCategory& AddBool(std::string name, std::function<bool()> get, std::function<void(bool)> set = {});
  DebugCategory& AddText(std::string name, std::function<std::string()> get);

  const std::string& Name() const { return _name; }
  const std::vector<DebugOption>& Options() const { return _options; }

 private:
  std::string _name;
  std::vector<DebugOption> _options;
};

}  // namespace belay::inline framework
