#pragma once

#include "meta/flow/dynamic_flow_system.h"
#include "meta/flow/flow_item.h"

namespace belay::meta {

// A step whose pop-up, if it is due when the game is opened, waits for a later level instead of greeting the player.
class DynamicFlowItem : public IFlowItem {
 public:
  static void Init();

  virtual DynamicFlowEvent EventType() const = 0;
  // The first level after the current one, up to maxLevel, at which the event has a scheduled pop-up of its own.
  virtual std::optional<int> InFTUETillLevel(int /*maxLevel*/) { return std::nullopt; }

 protected:
  // Process asks this first, and shows nothing while it is false.
  bool IsReadyToProcess(bool isAfterWin);

 private:
  void Prepare(bool shouldProcess);

  static inline int _appOpenLevel = 0;
};

}  // namespace belay::meta
