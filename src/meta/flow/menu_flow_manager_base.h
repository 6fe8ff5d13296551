#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "meta/flow/flow_item.h"

namespace belay::meta {

// Runs the pop-up steps, one after another, at every load of the menu, and blocks the menu until the last.
class MenuFlowManagerBase {
 public:
  // The application's table of steps.
  static inline FlowItems (*GetFlowItems)(bool isAfterWin) = nullptr;

  static void Initialize();
  // A main level was won just before this scene.
  static bool IsAfterWin();
  static void EndFlow();
  // While true the menu is shut to the pointer; the two events say when that starts and ends.
  static bool IsInputBlocked();
  static inline constinit Event<> onInputBlocked;
  static inline constinit Event<> onInputEnabled;
  // Where the blocker last took a press, in the display's pixels: a button there may still answer it once the pop-ups
  // are done. Only while `onInputEnabled` is raised.
  static std::optional<Vec2> HeldPress();
};

// Keeps the pointer off the menu, but not off its screens, until it is destroyed.
Node& AddFlowInputBlocker();

}  // namespace belay::meta
