/*
 * Plays the animations of one overlay shared by the scenes, with _isActive keeping a repeated
 * Appear or Disappear from playing again.
 */
#include "framework/scenes/scene_transition.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace belay::inline framework {

SceneTransition* SceneTransition::Instance() {
  static Node* const node = Templates::Instantiate(kTemplate, Scenes::PersistentRoot());
  return node ? node->Get<SceneTransition>() : nullptr;
}

void SceneTransition::Appear(Action onComplete) {
  // An overlay that is already active runs the new completion at once and leaves the stored one
  // alone.
  if (std::exchange(_isActive, true)) return Invoke(onComplete);
  _onComplete = std::move(onComplete);
  animator->Play("Appear");
}

void SceneTransition::Disappear() {
  if (std::exchange(_isActive, false)) animator->Play("Disappear");
}

}  // namespace belay::inline framework
