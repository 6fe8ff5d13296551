#pragma once

#include "meta/flow/flow_item.h"

namespace belay::meta {

// Processes the step; one that throws is logged and counts as complete, as the menu would otherwise stay blocked.
void ProcessGuarded(IFlowItem& item, const Action& onComplete);

// Runs a step after that many seconds of real time.
class DelayedFlowItem : public IFlowItem {
 public:
  DelayedFlowItem(FlowItem flowItem, float delay) : _flowItem(std::move(flowItem)), _delay(delay) {}
  void Process(Action onComplete) override;

 private:
  FlowItem _flowItem;
  float _delay;
};

// Starts all its steps together, and completes after the last.
class MultipleFlowItem : public IFlowItem {
 public:
  explicit MultipleFlowItem(FlowItems flowItems) : _flowItems(std::move(flowItems)) {}
  void Process(Action onComplete) override;

 private:
  FlowItems _flowItems;
};

// Runs the first of its steps that wants to run, or else the final one, if it has one.
class ProcessFirstFlowItem : public IFlowItem {
 public:
  ProcessFirstFlowItem(bool isAfterWin, FlowItems flowItems, FlowItem finalItem)
      : _isAfterWin(isAfterWin), _flowItems(std::move(flowItems)), _finalItem(std::move(finalItem)) {}
  void Process(Action onComplete) override;

 private:
  bool _isAfterWin;
  FlowItems _flowItems;
  FlowItem _finalItem;
};

// The last step: the input blocker goes with it.
class EnableInputFlowItem final : public IFlowItem {
 public:
  void Process(Action onComplete) override { Invoke(onComplete); }
};

}  // namespace belay::meta
