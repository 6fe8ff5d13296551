#pragma once

#include "meta/flow/dynamic_flow_item.h"

namespace belay::competitions {

// The menu flow's step that introduces the race at its open level, and settles one that has ended.
class LevelRaceFlowItem : public meta::DynamicFlowItem {
 public:
  explicit LevelRaceFlowItem(bool afterWin) : _afterWin(afterWin) {}

  meta::DynamicFlowEvent EventType() const override { return meta::DynamicFlowEvent::LevelRace; }
  bool ShouldProcess(bool isAfterWin) override;
  std::optional<int> InFTUETillLevel(int maxLevel) override;
  void Process(Action onComplete) override;

 protected:
  bool _afterWin;
};

// The step that offers a race every six levels.
class LevelRaceFlowItemWithSegmentation : public LevelRaceFlowItem {
 public:
  using LevelRaceFlowItem::LevelRaceFlowItem;

  bool ShouldProcess(bool isAfterWin) override;
  void Process(Action onComplete) override;
};

}  // namespace belay::competitions
