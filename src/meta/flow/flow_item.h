#pragma once

#include "engine/core/event.h"

namespace belay::meta {

// One step of the menu's pop-up flow.
class IFlowItem {
 public:
  virtual ~IFlowItem() = default;
  virtual void Process(Action onComplete) = 0;
  virtual bool ShouldProcess(bool /*isAfterWin*/) { return true; }
};

}  // namespace belay::meta
