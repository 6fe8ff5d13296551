#pragma once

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
};

}  // namespace belay::meta
