/*
 * Flow steps made of other steps: they delay, run together or pick one, and pass the completion
 * on.
 */
#include "meta/flow/composite_flow_items.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/scenes.h"

namespace belay::meta {

void ProcessGuarded(IFlowItem& item, const Action& onComplete) {
  // All copies share one pending action, so a step that completes and then throws doesn't complete
  // twice.
  const auto once = [pending = std::make_shared<Action>(onComplete)] { InvokeOnce(*pending); };
  try {
    item.Process(once);
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    once();
  }
}

void DelayedFlowItem::Process(Action onComplete) {
  // Holds the inner step itself, not this object, which may be gone when the delay ends.
  const auto process = [item = _flowItem, onComplete] { ProcessGuarded(*item, onComplete); };
  CallAfter(Scenes::Root(), _delay, process, TimeBase::Real);
}

void MultipleFlowItem::Process(Action onComplete) {
  // The counter is shared, as the steps may complete much later and in any order.
  const auto count = [left = std::make_shared<size_t>(_flowItems.size()), onComplete] {
    if (--*left == 0) Invoke(onComplete);
  };
  for (const FlowItem& item : _flowItems) ProcessGuarded(*item, count);
}

void ProcessFirstFlowItem::Process(Action onComplete) {
  for (const FlowItem& item : _flowItems) {
    if (item->ShouldProcess(_isAfterWin)) return item->Process(std::move(onComplete));
  }
  _finalItem ? _finalItem->Process(std::move(onComplete)) : Invoke(onComplete);
}

}  // namespace belay::meta
