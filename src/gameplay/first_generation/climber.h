#pragma once

#include "engine/animation/tween.h"
#include "framework/input/input_controller_base.h"
#include "gameplay/board/figures.h"
#include "gameplay/first_generation/rope.h"
#include "gameplay/first_generation/waypoints.h"

namespace belay::gameplay {

inline constexpr const char* kCrashColliderTag = "CharacterCrashCollider";

struct CrashData {
  Handle<Rope> crashRope;
  Vec3 crashPosition{0};
};

struct CrashMapper {
  // There is nothing to map ahead of time: a climber finds its crash when it is tapped.
  static void GenerateCrashMap(const std::vector<Handle<Climber>>&) {}
};

// When tapped, walks along its rope to its flag or back from it, and returns if something is in the way.
class Climber : public Component, public ITappable {
 public:
  Handle<ClimberV2> figure;
  Handle<Animator> animator;
  Handle<Collider2D> crashCollider;
  Node::Builder HitFx;
  Node::Builder DisappearFx;
  // World units a second.
  float climbSpeed = 14;
  float returnSpeedMultiplier = 1.5f;

  std::vector<Handle<Nut>> pathNuts;
  Handle<Flag> flag;
  int id = 0;
  MaterialType materialType{};
  Handle<Rope> rope;
  std::vector<CrashData> crashDatas;
  // The rope point before the segment that it is on.
  int currentRopeIndex = 0;
  bool canBeClicked = true;
  bool tutorialOverride = false;
  bool isAtFlag = false;

  // As soon as a walk is planned, with whether it will arrive.
  Event<Climber&, bool> onClimberClicked;

  void Init(std::vector<Handle<Nut>> nuts, Flag& target, int climberId, MaterialType type);
  void GenerateRope();
  void OnTap() override;

 private:
  struct Crash {
    Vec3 point;
    // One of these two.
    Handle<RopeCollider> segment;
    Handle<Climber> climber;
  };

  // Where the rope is gathered, and where the climber then is.
  struct Place {
    Vec3 onRope;
    Vec3 position;
  };

  void OnCorrectClimberTapped(Climber& tapped);
  std::optional<Crash> CrashExists(Vec3 start, Vec3 end, bool ignoreRopes) const;
  int HighestOrderCrossed() const;

  // A direction is 1 towards the flag and -1 towards the start.
  void Walk(int direction);
  void WalkBack(int direction, Place from);
  void AppendStep(Place from, Place to, float speed, int indexChange);
  void ReactTo(const Crash& crash, Action continuation);
  void Rest(bool atFlag);
  void PlayEffect(const Node::Builder& effect);
  Place PlaceAt(int ropeIndex) const;
  int LastIndex() const { return static_cast<int>(rope->positionsCache.size()) - 1; }

  Sequence _climbSeq;
};

}  // namespace belay::gameplay
