#pragma once

#include "gameplay/board/movable.h"

namespace belay::gameplay {

// A rope with its two ends: a climber, and a flag or a second climber.
class RopeElement : public Component {
 public:
  Handle<RopeV2> rope;
  Handle<Movable> climberMovable;
  // The far end, also when a climber is on it.
  Handle<Movable> flagMovable;
  Handle<FlagV2> flag;
  Handle<Animator> flagAnimator;

  int lengthId = 0;
  int elementId = 0;
  bool isDoubleClimber = false;
  MaterialType materialType{};

  // The climber's end gets the id, and the far end the next.
  void SetIds(int id);
  void UpdateColors();
  void ToggleDoubleClimber();
  // The ends that the player can drag.
  std::vector<Handle<Movable>> GetMovables() const;

  void PlayFailAnimation() { PlayOnClimbers("LevelFail"); }
  // After a continue.
  void PlayIdleAnimation() { PlayOnClimbers("Idle"); }

  // The climber flies along the rope to its far end, where all vanish and the level controller is told.
  void DestroyRope();
  // The axe comes down at that point of the rope, which then leaves as if cleared.
  void RopeCutBoosterUsed(Vec3 position);
  void CutRope(Vec3 position);

 protected:
  void OnStart() override;

 private:
  void LeavePlay();
  void PlayOnClimbers(std::string_view state);
  void Vanish();
};

}  // namespace belay::gameplay
