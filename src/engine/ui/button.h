#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_events.h"

namespace belay::inline engine {

// A rectangle that can be clicked, with no look or sound of its own. The driver knows it by its node's name.
class Button : public Component, public PressHandler {
 public:
  Event<> onClick;

  virtual bool IsInteractable() const { return true; }

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Raise();
  }

 protected:
  void OnAttach() override { GetNode().catchesPointer = true; }
};

}  // namespace belay::inline engine
