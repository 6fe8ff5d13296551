#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"

class b2Body;
class b2World;

namespace belay::inline engine {

class PhysicsWorld;

// A round rigid body that moves and turns its node. Lengths are in the units of its world's node.
class CircleBody : public Component {
 public:
  float Radius() const;
  void SetRadius(float radius);
  // Every body has a mass of 1, so an impulse is the change of its speed in metres a second.
  void ApplyImpulse(Vec2 impulse);
  void ApplyAngularImpulse(float impulse);

 private:
  friend class PhysicsWorld;

  // Throws once the world is gone.
  b2Body& Body() const;

  Handle<PhysicsWorld> _world;
  b2Body* _body = nullptr;
};

// 2D rigid bodies under gravity, among the children of its node. It steps once a frame while enabled.
class PhysicsWorld : public Component {
 public:
  explicit PhysicsWorld(float unitsPerMeter, float gravity = 9.81f);
  ~PhysicsWorld() override;

  // A fixed wall through the points, solid from both sides.
  void AddWall(const std::vector<Vec2>& points);
  // Starts where the node is. The body leaves the world when the node is destroyed.
  CircleBody& AddCircle(Node& child, float radius);

 protected:
  void OnUpdate() override;

 private:
  friend class CircleBody;

  struct Entry {
    Handle<CircleBody> component;
    b2Body* body;
  };

  float _unitsPerMeter;
  std::unique_ptr<b2World> _world;
  std::vector<Entry> _bodies;
};

}  // namespace belay::inline engine
