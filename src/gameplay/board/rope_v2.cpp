/*
 * Ties a rope between two movables to a particle rope in the shared solver. Creation adds the rope
 * and keeps its id, and the later solver calls pass that id to read the shape or length, to lay
 * the rope or to move its ends. Length over rest length gives the strain, which in turn sets the
 * tint.
 */
#include "gameplay/board/rope_v2.h"

#include "engine/render/sprite.h"
#include "gameplay/board/factory.h"
#include "gameplay/board/movable.h"
#include "gameplay/board/rope_center.h"

namespace belay::gameplay {
namespace {

constexpr float kMaxTension = 0.2f;
constexpr float kBrightnessAtMaxTension = 0.4f;

RopeSolver& Solver() { return RopeCenter::instance->solver; }

}  // namespace

RopeV2::RopeV2(RopeClass ropeClass, Movable& first, Movable& last) : ropeClass(ropeClass), _first(first), _last(last) {}

void RopeV2::OnCreate() {
  _simRope = Solver().AddRope({_first->Position(), _last->Position(), ropeClass.restLength, ropeClass.elementCount});
  RopeCenter::instance->RegisterRope(*this);
}

void RopeV2::OnDestroy() {
  // The center can be gone before its ropes are, and Solver() would then go through a null
  // instance.
  if (RopeCenter::instance) Solver().RemoveRope(_simRope);
}

RopeShape RopeV2::Shape() const { return Solver().Shape(_simRope); }

void RopeV2::Lay(RopeShape particles) {
  const Vec3 from = RopeAnchor(_first->Position());
  const Vec3 to = RopeAnchor(_last->Position());
  std::vector<Vec3> shape{from};
  // Both anchors are added outside the loop, so particles[0] is never read. With 4 elements the
  // inner points sit at 1/4, 1/2 and 3/4, which makes 5 points in all.
  for (int i = 1; i < ropeClass.elementCount; ++i) {
    const Vec3 straight = Lerp(from, to, static_cast<float>(i) / ropeClass.elementCount);
    shape.push_back(i < std::ssize(particles) ? particles[i]
                                              : Vec3(Vec2(straight), std::min(straight.z, RopeSolver::kRestingZ)));
  }
  shape.push_back(to);
  Solver().SetShape(_simRope, shape);
  FollowEnds();
}

void RopeV2::FollowEnds() {
  Solver().MoveEnd(_simRope, RopeEnd::First, RopeAnchor(_first->Position()));
  Solver().MoveEnd(_simRope, RopeEnd::Last, RopeAnchor(_last->Position()));
}

float RopeV2::strain() const { return Solver().Length(_simRope) / ropeClass.restLength; }

void RopeV2::SetColor(MaterialType type) {
  materialType = type;
  _texture = LoadSprite(Factory::GetMaterialForType(type, "Rope"));
}

Color RopeV2::TensionTint() const {
  // At a strain of 1.1 the excess of 0.1 is half of kMaxTension, so brightness lands halfway
  // between 1 and 0.4, at 0.7.
  const float brightness = Lerp(1.0f, kBrightnessAtMaxTension, InverseLerp(0, kMaxTension, strain() - 1));
  return {brightness, brightness, brightness, 1};
}

}  // namespace belay::gameplay
