#pragma once

#include <vector>

#include "engine/scene/collider.h"
#include "framework/services/extensions.h"

namespace belay::inline framework {

// The collision layer of all that can be tapped in the world.
inline constexpr LayerMask kInputMask = 1;

// A component, beside a collider on the input layer, that the pointer can take hold of.
class ITappable {
 public:
  virtual void OnTap() {}
  virtual void OnUp(bool /*isInsideTappable*/) {}
  // Every frame while the pointer is far enough from where it went down.
  virtual void OnSwipe(Direction) {}
  // Every frame, with the pointer's movement in pixels.
  virtual void OnDrag(Vec3 /*dragVector*/) {}

 protected:
  ~ITappable() = default;
};

// Turns the pointer into taps, drags, swipes and releases for the world's objects.
class InputControllerBase : public Component {
 public:
  static inline constinit Handle<InputControllerBase> Instance;

  bool IsInputEnabled() const { return _isInputEnabled; }
  // A selection stays while input is off, and gets the first release after it is on again.
  void SetIsInputEnable(bool isEnable) { _isInputEnabled = isEnable; }
  // Forgets what the pointer holds, without a release.
  void ClearSelection() { _selected = nullptr; }

  // The component must be an ITappable. It leaves the list by itself when destroyed.
  void AddTappable(Component& tappable);
  void RemoveTappable(Component& tappable);

 protected:
  virtual bool HasTapConstraint() const { return false; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Press();
  void Hold();
  ITappable* Selected() const { return dynamic_cast<ITappable*>(_selected.Get()); }

  bool _isInputEnabled = true;
  Handle<Component> _selected;
  Vec2 _mouseDownPos{0};
  Vec2 _previousMousePos{0};
  std::vector<Handle<Component>> _tappables;
};

}  // namespace belay::inline framework
