#pragma once

namespace belay::inline engine {

class Component;

// Runs the per-frame hooks of the enabled components, in the order in which they were enabled.
class Scheduler {
 public:
  static void Enlist(Component& component);

  static void RunStartHooks();
  static void RunUpdateHooks();
  static void RunLateUpdateHooks();

 private:
  static void RunOnStarted(void (Component::*hook)());
};

}  // namespace belay::inline engine
