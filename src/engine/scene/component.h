#pragma once

#include "engine/core/handle.h"

namespace belay::inline engine {

class Node;

// A behaviour on a node, added with `node.Add<T>(...)`. An exception from a hook is logged and the frame goes on.
class Component : public Object {
 public:
  // Not yet valid in the constructor.
  Node& GetNode() const { return *_node; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  // The owner for whatever should end when this component is next disabled; `this` is the owner for its whole life.
  Owner WhileEnabled() const { return IsAlive() ? Owner(_enabledSpell) : Owner(this); }

 protected:
  // At once, inside Add, active or not: for setting up the node that carries the component.
  virtual void OnAttach() {}
  // Once, as soon as the node is active. Within a template or scene, only after all of it has been built.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first update: always later than the call that activated the node.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  // Only if OnCreate has run.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Scheduler;

  // Runs the hooks that bring the component in line with its node's and its own switch.
  void Refresh();
  void Destroy();

  Node* _node = nullptr;
  Lifetime _enabledSpell;
  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _running = false;
  bool _scheduled = false;
};

}  // namespace belay::inline engine
