/*
 * Runs a component's hooks as its own switch and its node's activity change, calling OnEnable or
 * OnDisable only when the two together give a new state.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace belay::inline engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Refresh();
}

void Component::Refresh() {
  if (!_created && _node->IsActiveInHierarchy()) {
    _created = true;
    CallGuarded([this] { OnCreate(); });
  }

  // Read only now: OnCreate may have deactivated or destroyed the node.
  const bool shouldRun = _enabled && _node->IsActiveInHierarchy();
  if (shouldRun == _running) return;
  // Set before the hook, so that a Refresh from inside it does not run the same hook again.
  _running = shouldRun;
  if (shouldRun) {
    Scheduler::Enlist(*this);
    CallGuarded([this] { OnEnable(); });
  } else {
    _enabledSpell.Renew();
    CallGuarded([this] { OnDisable(); });
  }
}

void Component::Destroy() {
  if (_created) CallGuarded([this] { OnDestroy(); });
}

}  // namespace belay::inline engine
