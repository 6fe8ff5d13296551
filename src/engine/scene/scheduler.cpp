/*
 * Keeps one list of enlisted components and calls their hooks in its order. RunStartHooks prunes
 * the list and starts the newcomers; the update hooks then reach only components that have started
 * and are still running.
 */
#include "engine/scene/scheduler.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace belay::inline engine {
namespace {

// Walked by index throughout, since hooks enlist further components.
std::vector<Handle<Component>>& Enlisted() {
  static std::vector<Handle<Component>> components;
  return components;
}

}  // namespace

void Scheduler::Enlist(Component& component) {
  // The flag keeps a component from being listed twice and so from getting its hooks twice a
  // frame.
  if (!std::exchange(component._scheduled, true)) Enlisted().push_back(component);
}

void Scheduler::RunStartHooks() {
  auto& components = Enlisted();
  std::erase_if(components, [](const Handle<Component>& handle) {
    Component* component = handle.Get();
    // Clearing the flag along with the entry lets a stopped component enlist again later, at the
    // end of the list.
    return !component || !(component->_scheduled = component->_running);
  });
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].Get();
    // Marked as started before the call, so OnStart is not tried again even if it fails.
    if (!component || !component->_running || std::exchange(component->_started, true)) continue;
    CallGuarded([&] { component->OnStart(); });
  }
}

void Scheduler::RunUpdateHooks() { RunOnStarted(&Component::OnUpdate); }

void Scheduler::RunLateUpdateHooks() { RunOnStarted(&Component::OnLateUpdate); }

void Scheduler::RunOnStarted(void (Component::*hook)()) {
  auto& components = Enlisted();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* component = components[i].Get();
    if (component && component->_running && component->_started) CallGuarded([&] { (component->*hook)(); });
  }
}

}  // namespace belay::inline engine
