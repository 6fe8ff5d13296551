/*
 * Places a hand over a world point and plays the animation for the wanted gesture. The first
 * instance created stays reachable through Instance and starts hidden.
 */
#include "gameplay/tutorial/generic_tutorial_manager.h"

#include "engine/scene/camera.h"

namespace belay::gameplay {

const char* HandStateOf(GridTutorialActionType action) {
  // The order must match GridTutorialActionType, whose value is the index.
  constexpr const char* kStates[] = {"GenericTutorialTap", "GenericTutorialSwipeLeft", "GenericTutorialSwipeRight",
                                     "GenericTutorialSwipeUp", "GenericTutorialSwipeDown"};
  return kStates[static_cast<int>(action)];
}

void GenericTutorialManager::EnableHand(Vec3 pos, GridTutorialActionType actionType) {
  SetShown(true);
  hand->SetGlobalPosition(Camera::Main().WorldToCanvas(Vec2(pos)));
  // An undefined action would index past the table, so the hand is then placed without a new
  // animation.
  if (IsDefined(actionType)) animator->Play(HandStateOf(actionType));
}

void GenericTutorialManager::OnCreate() {
  if (Instance) return GetNode().Destroy();
  Instance = this;
  SetShown(false);
}

void GenericTutorialManager::SetShown(bool shown) {
  for (const auto& object : disableObjects) object->SetActive(shown);
  hand->SetActive(shown);
}

}  // namespace belay::gameplay
