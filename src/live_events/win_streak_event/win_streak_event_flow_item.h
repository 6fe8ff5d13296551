#pragma once

#include "meta/flow/dynamic_flow_item.h"

namespace belay::live_events {

// The menu flow's step that invites the player to a run.
class WinStreakEventFlowItem : public meta::DynamicFlowItem {
 public:
  explicit WinStreakEventFlowItem(bool isAfterWin) : _isAfterWin(isAfterWin) {}

  meta::DynamicFlowEvent EventType() const override { return meta::DynamicFlowEvent::WinStreak; }
  bool ShouldProcess(bool isAfterWin) override;
  std::optional<int> InFTUETillLevel(int maxLevel) override;
  void Process(Action onComplete) override;

 private:
  bool _isAfterWin;
};

}  // namespace belay::live_events
