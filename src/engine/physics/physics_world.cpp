/*
 * Couples scene nodes to a Box2D world. Each update drops bodies whose component is gone, steps
 * the simulation, then writes positions and angles back to the nodes, so a node moved by hand is
 * overwritten. Lengths are divided by the units per metre on the way in and multiplied on the way
 * out.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/time.h"

namespace belay::inline engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }

}  // namespace

b2Body& CircleBody::Body() const {
  if (!_world) ThrowAbsentObject("CircleBody's world");
  return *_body;
}

float CircleBody::Radius() const { return Body().GetFixtureList()->GetShape()->m_radius * _world->_unitsPerMeter; }

// A fixture's mass follows from its shape, so a new radius means a new fixture.
void CircleBody::SetRadius(float radius) {
  b2Body& body = Body();
  if (b2Fixture* old = body.GetFixtureList()) body.DestroyFixture(old);
  b2CircleShape circle;
  circle.m_radius = radius / _world->_unitsPerMeter;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  // Density times area gives a mass of 1: at 100 units per metre, a radius of 50 is 0.5 m, and the
  // density about 1.27.
  fixture.density = 1 / (kPi * circle.m_radius * circle.m_radius);
  fixture.friction = 0.4f;
  fixture.restitution = 0.25f;
  body.CreateFixture(&fixture);
  body.SetAwake(true);
}

void CircleBody::ApplyImpulse(Vec2 impulse) { Body().ApplyLinearImpulseToCenter(ToBox(impulse), true); }

void CircleBody::ApplyAngularImpulse(float impulse) { Body().ApplyAngularImpulse(impulse, true); }

PhysicsWorld::PhysicsWorld(float unitsPerMeter, float gravity)
    : _unitsPerMeter(unitsPerMeter), _world(std::make_unique<b2World>(b2Vec2(0, -gravity))) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AddWall(const std::vector<Vec2>& points) {
  const b2BodyDef definition;
  b2Body* wall = _world->CreateBody(&definition);
  // Three points give two edges; fewer than two give none.
  for (size_t i = 1; i < points.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox(points[i - 1] / _unitsPerMeter), ToBox(points[i] / _unitsPerMeter));
    wall->CreateFixture(&edge, 0);
  }
}

CircleBody& PhysicsWorld::AddCircle(Node& child, float radius) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = ToBox(child.position / _unitsPerMeter);
  definition.angle = Radians(child.rotation);
  definition.angularDamping = 2;

  auto& circle = child.Add<CircleBody>();
  // Both must be set before SetRadius, which reaches the body through them.
  circle._world = this;
  circle._body = _world->CreateBody(&definition);
  circle.SetRadius(radius);
  _bodies.push_back({circle, circle._body});
  return circle;
}

void PhysicsWorld::OnUpdate() {
  // Comes before the step and the loop below, which uses each component unchecked.
  std::erase_if(_bodies, [this](const Entry& entry) {
    if (!entry.component) _world->DestroyBody(entry.body);
    return !entry.component;
  });
  _world->Step(Time::DeltaTime(), kVelocityIterations, kPositionIterations);
  for (const auto& [component, body] : _bodies) {
    component->GetNode().At(Vec2(body->GetPosition().x, body->GetPosition().y) * _unitsPerMeter);
    component->GetNode().rotation = Degrees(body->GetAngle());
  }
}

}  // namespace belay::inline engine
