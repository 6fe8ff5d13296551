#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace belay::meta {

// One step of the menu's pop-up flow.
class IFlowItem {
 public:
  virtual ~IFlowItem() = default;
  // Completes exactly once on every path, at once when there is nothing to show. The completion may be empty.
  virtual void Process(Action onComplete) = 0;
  virtual bool ShouldProcess(bool /*isAfterWin*/) { return true; }
};

using FlowItem = std::shared_ptr<IFlowItem>;
using FlowItems = std::vector<FlowItem>;

}  // namespace belay::meta
