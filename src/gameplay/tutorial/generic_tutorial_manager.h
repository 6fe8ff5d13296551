#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace belay::gameplay {

BELAY_ENUM(GridTutorialActionType, Tap, LeftSwipe, RightSwipe, UpSwipe, DownSwipe);

// The state of the hand that shows the action.
const char* HandStateOf(GridTutorialActionType action);

// A hand on a canvas that shows a tap or a swipe over any point of the world.
class GenericTutorialManager : public Component {
 public:
  static constexpr const char* kTemplate = "GenericTutorial";
  static inline constinit Handle<GenericTutorialManager> Instance;

  Handle<Node> hand;
  Handle<Animator> animator;
  // Shown only with the hand.
  std::vector<Handle<Node>> disableObjects;

  void EnableHand(Vec3 pos, GridTutorialActionType actionType);
  void DisableHand() { SetShown(false); }

 protected:
  void OnCreate() override;

 private:
  void SetShown(bool shown);
};

}  // namespace belay::gameplay
