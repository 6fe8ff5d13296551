#pragma once

#include "meta/flow/flow_item.h"

namespace belay::app {

// The menu's pop-up steps.
class FlowItemInventory {
 public:
  // In order, and new on every call.
  static meta::FlowItems GetFlowItems(bool isAfterWin);
  // Hands this table to the runner, and each held-back event the step that its button runs.
  static void Install();
};

}  // namespace belay::app
