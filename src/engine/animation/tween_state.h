#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace belay::inline engine {

// What a Tween handle refers to. A sequence is a tween with steps, and a callback a step that takes no time.
struct TweenState : Object {
  struct Step {
    float start;
    std::unique_ptr<TweenState> tween;
  };

  static TweenState& Create(Owner owner, float duration);
  // Takes a tween away from the frame loop; null if a sequence has it already.
  static std::unique_ptr<TweenState> Adopt(TweenState& tween);

  using Object::Retire;
  bool IsActive() const { return IsAlive() && owner.IsAlive() && secondOwner.IsAlive(); }
  float TotalDuration() const;
  // Brings the tween to that time since its creation, the delay included.
  void Seek(float time);

  Owner owner;
  Owner secondOwner;
  // Reads the start value, once.
  Action capture;
  std::function<void(float progress)> apply;
  std::vector<Step> steps;
  float lastAppendedAt = 0;
  Action onStart;
  Action onUpdate;
  Action onComplete;

  Ease ease = Ease::OutQuad;
  Curve curve;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  TimeBase timeBase = TimeBase::Game;
  float timeScale = 1;

  double elapsed = 0;
  int loop = 0;
  bool paused = false;
  bool started = false;
  bool finished = false;

 private:
  void Show(float timeInLoop, bool backwards);
  void Rearm();
};

}  // namespace belay::inline engine
