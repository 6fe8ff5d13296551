#pragma once

#include "meta/flow/flow_item.h"

namespace belay::live_events {

// Explains hypercharge, or adds the last win to its button and celebrates the twelfth.
class HyperChargeFlowItem : public meta::IFlowItem {
 public:
  explicit HyperChargeFlowItem(bool afterWin) : _afterWin(afterWin) {}
  ~HyperChargeFlowItem() override;

  void Process(Action onComplete) override;

 private:
  void ShowActivationScreen();

  bool _afterWin;
  Action _onComplete;
  Subscription _progressShown = Subscription::None;
};

}  // namespace belay::live_events
