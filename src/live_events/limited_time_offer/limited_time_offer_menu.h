/*
 * Declares the offer's entry points in the menu: a button component that hides itself, and a flow
 * item.
 */
#pragma once

#include "framework/ui/vanu_button.h"
#include "meta/flow/flow_item.h"

namespace belay::live_events {

class LimitedTimeOfferButton : public Component {
 public:
  explicit LimitedTimeOfferButton(VanuButton& button) : button(button) {}

  Handle<VanuButton> button;
  // In seconds, from the closing of the offer screen once all bundles are bought.
  float hideDelayAfterEventEnd = 0.5f;

 protected:
  void OnCreate() override;
};

class LimitedTimeOfferFlowItem : public meta::IFlowItem {
 public:
  explicit LimitedTimeOfferFlowItem(bool isAfterWin) : _isAfterWin(isAfterWin) {}
  void Process(Action onComplete) override;

 private:
  bool _isAfterWin;
};

// Named "LimitedTimeOffer".
void AddLimitedTimeOfferButton(Node& parent);
void RegisterLimitedTimeOfferViews();

}  // namespace belay::live_events
