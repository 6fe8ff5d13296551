#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_events.h"

namespace belay::inline engine {

// How long a button that costs something must have been in sight and still before it takes a press: longer than a
// double tap, so that the second tap, meant for what was there before, cannot land on it.
inline constexpr int kSteadyFrames = kFramesPerSecond / 2;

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
