#pragma once

#include "meta/flow/dynamic_flow_item.h"

namespace belay::competitions {

// The menu flow's step that ends an expired league and shows its board, or introduces a first tournament.
class TournamentFlowItem : public meta::DynamicFlowItem {
 public:
  meta::DynamicFlowEvent EventType() const override { return meta::DynamicFlowEvent::Tournament; }
  bool ShouldProcess(bool isAfterWin) override;
  void Process(Action onComplete) override;
};

}  // namespace belay::competitions
