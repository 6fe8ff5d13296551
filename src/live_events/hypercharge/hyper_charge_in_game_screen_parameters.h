#pragma once

#include <vector>

#include "framework/screens/base_screen.h"

namespace belay::live_events {

struct HyperChargeTargetPositionItem {
  // In the world.
  Vec3 targetPosition{0};
  // When the effect gets there.
  Action callback;
};

struct HyperChargeInGameScreenParameters : BaseScreenParameters {
  std::vector<HyperChargeTargetPositionItem> targetPositionItems;
  Action onComplete;
  bool is2D = false;

  void OnNotShown() const override { Invoke(onComplete); }
};

}  // namespace belay::live_events
