#pragma once

#include "economy/preboosters/pre_booster_helper.h"
#include "engine/animation/animator.h"

namespace belay::live_events {

// How one pre-booster shows itself inside a level.
class PreBoosterInGameVisualBase : public Component {
 public:
  virtual void PlayAnimation() = 0;
};

// The track's gift opening at the start of a level: its pre-boosters come out one by one, and it closes.
class WinStreakPreBoosterInGame : public Component {
 public:
  static constexpr const char* kTemplate = "WinStreakPreBoosterInGame";
  static constexpr const char* kOpenClip = "WinStreakPreBoosterInGameOpen";
  static constexpr const char* kCloseClip = "WinStreakPreBoosterInGameClose";

  struct Stage {
    Handle<Node> node;
    std::vector<Handle<Node>> itemParents;
  };

  float itemDelay = 0.3f;
  std::vector<Stage> stages;
  Handle<Animator> animation;

  void Init(int stage, const std::vector<economy::PreBoosterType>& rewards);
  void OnOpenAnimationComplete();

 private:
  std::vector<Handle<PreBoosterInGameVisualBase>> _preBoosterInGameVisuals;
};

}  // namespace belay::live_events
