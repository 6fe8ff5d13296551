#pragma once

#include "engine/scene/node.h"

namespace belay::gameplay {

// Hides the booster bar where it is switched off, and otherwise keeps it clear of the banner ad.
class BoosterPanelPositionFixer final : public Component {
 public:
  static bool IsBarEnabled();

 protected:
  void OnCreate() override { _defaultPos = GetNode().position; }
  void OnStart() override;
  // The banner's height follows the window's shape, and a purchase can take the banner away.
  void OnLateUpdate() override { Place(); }

 private:
  void Place();

  Vec2 _defaultPos{0};
};

}  // namespace belay::gameplay
