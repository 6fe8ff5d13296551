#pragma once

#include "engine/physics/collider_2d.h"
#include "engine/render/image.h"
#include "gameplay/first_generation/sprite_line.h"
#include "gameplay/level_format/level_data.h"

namespace belay::gameplay {

class Climber;
class Rope;

// The layer of the flat colliders of ropes, climbers and flags.
inline constexpr LayerMask kRopeLayerMask = 1 << 11;

// The tracks along one segment of a rope.
class Footprint : public Component {
 public:
  Handle<SpriteLine> lineRenderer;
  Vec3 start{0};
  Vec3 end{0};

  void Init(MaterialType type, Vec3 from, Vec3 to);
};

class RopeCollider : public Component {
 public:
  Handle<Collider2D> collider;
  Handle<Rope> rope;
  // The point at which its segment ends.
  int ropeEndIndex = 0;

  void Init(Rope& owner, float width, int endIndex);
};

// The quiver of a segment that a climber has run into.
class RopeShake : public Component {
 public:
  std::vector<Handle<Image>> renderers;

  void Init(const Rope& crashedRope, int crashedRopeEndIndex);
};

// A line from a climber round its nuts to its flag. It blocks the climbers whose ropes are not drawn above it.
class Rope : public Component {
 public:
  static constexpr float offsetDistanceMin = 0;
  static constexpr float offsetDistanceMax = 0.6f;

  Handle<Climber> climber;
  Handle<SpriteLine> lineRenderer;
  std::vector<Handle<RopeCollider>> ropeColliders;
  std::vector<Handle<Footprint>> footprints;
  Handle<Node> hook;
  // Its points at full length, in the world.
  std::vector<Vec3> positionsCache;
  MaterialType materialType{};

  void Init(std::vector<Vec3> points, int climberId, MaterialType type, Climber& owner);
  // Gathers the rope up to that index at the point, and leaves tracks in its place. Call it whenever the climber moves.
  void UpdatePoints(int indexThreshold, Vec3 point);

  int Order() const { return lineRenderer->GetNode().sorting->order; }
  void SetOrder(int order);
  // With its hook.
  void SetShown(bool isShown);
  void SetCollidersEnabled(bool isEnabled);

 private:
  void AddHook(Vec3 flag);
  void AddSegment(int endIndex);
};

}  // namespace belay::gameplay
