#pragma once

#include "meta/flow/dynamic_flow_system.h"
#include "meta/flow/flow_item.h"

namespace belay::meta {

// A step whose pop-up can be held back to a later level.
class DynamicFlowItem : public IFlowItem {
 public:
  virtual DynamicFlowEvent EventType() const = 0;

 protected:
  bool IsReadyToProcess(bool /*isAfterWin*/) { return true; }
};

}  // namespace belay::meta
