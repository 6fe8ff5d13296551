#pragma once

#include "engine/animation/animator.h"

namespace belay::inline framework {

// The overlay that covers a change of scene. Its template gives it the states "Appear" and "Disappear".
class SceneTransition : public Component {
 public:
  static constexpr const char* kTemplate = "SceneTransition";

  Handle<Animator> animator;

  // Made on first use and kept across scenes; null without its template.
  static SceneTransition* Instance();

  // The completion runs once the scene is covered.
  void Appear(Action onComplete);
  void Disappear();
  // The last event of "Appear".
  void OnAppearExit() { InvokeOnce(_onComplete); }

 private:
  Action _onComplete;
  bool _isActive = false;
};

}  // namespace belay::inline framework
