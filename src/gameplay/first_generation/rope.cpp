/*
 * Builds a climber's rope from a list of points and redraws it as the climber advances. Init bends
 * the points round the nuts, stops the last one short of the flag and stores the result in
 * positionsCache, from which the hook, the colliders and the tracks are all made. UpdatePoints
 * then derives the drawn line and tracks from that cache and leaves the cache itself whole.
 * RopeShake reads the same cache to lay its quiver over one segment.
 */
#include "gameplay/first_generation/rope.h"

#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "gameplay/board/factory.h"
#include "gameplay/first_generation/climber.h"

namespace belay::gameplay {
namespace {

constexpr int kTopOrder = 300;
constexpr float kRopeZ = 0.5f;
// The rope stops this short of its flag, and the hook bridges that much of the gap.
constexpr float kFlagGap = 0.9f;
constexpr float kHookReach = 0.53f;
constexpr float kColliderThickness = 0.02f;
constexpr float kShakeSeconds = 5;

// Points that coincide give a zero vector, as normalizing their difference would divide by zero.
Vec3 Toward(Vec3 from, Vec3 to) { return glm::distance(from, to) < 1e-5f ? Vec3(0) : glm::normalize(to - from); }

void PlaceAlong(Node& node, Vec3 position, Vec3 direction) {
  node.SetGlobalPosition3(position);
  node.rotation = Degrees(std::atan2(direction.y, direction.x));
}

// The sharper the corner, the wider the rope goes round its nut.
Vec3 RoundNut(Vec3 before, Vec3 nut, Vec3 after) {
  // Both directions point at the nut, so their sum points to the outer side of the corner. A
  // straight pass has an angle of 180 and an offset of 0, a right angle gives 0.3, and doubling
  // back gives the full 0.6. The clamp keeps rounding from taking acos out of its range.
  const Vec3 first = Toward(before, nut);
  const Vec3 second = Toward(after, nut);
  const float angle = Degrees(std::acos(std::clamp(glm::dot(first, second), -1.0f, 1.0f)));
  const float offset = Lerp(Rope::offsetDistanceMin, Rope::offsetDistanceMax, Clamp01((180 - angle) / 180));
  return nut + Toward(Vec3(0), first + second) * offset;
}

}  // namespace

void Footprint::Init(MaterialType type, Vec3 from, Vec3 to) {
  start = from;
  end = to;
  lineRenderer->sprite = LoadSprite(Factory::GetMaterialForType(type, "Footprint"));
}

void RopeCollider::Init(Rope& owner, float width, int endIndex) {
  rope = owner;
  ropeEndIndex = endIndex;
  collider->boxSize = {width, kColliderThickness};
}

// The index names the point at which the segment ends, so it must be at least 1.
void RopeShake::Init(const Rope& crashedRope, int crashedRopeEndIndex) {
  const Vec3 from = crashedRope.positionsCache[crashedRopeEndIndex - 1];
  const Vec3 to = crashedRope.positionsCache[crashedRopeEndIndex];
  Node& node = GetNode().SortedAt(SortingLayer::Default, crashedRope.Order() + 1);
  PlaceAlong(node, Lerp(from, to, 0.5f) - Vec3(0, 0, 0.01f), to - from);
  node.scale.x = glm::distance(from, to) / 2 - 0.2f;
  const std::string sprite = Factory::GetSpriteForType(Extensions::ToSpriteType(crashedRope.materialType));
  for (const auto& renderer : renderers) renderer->SetSprite(sprite);
  CallAfter(
      this, kShakeSeconds, [&node] { node.Destroy(); }, TimeBase::Real);
}

// Needs at least two points, the climber's first and the flag's last.
void Rope::Init(std::vector<Vec3> points, int climberId, MaterialType type, Climber& owner) {
  climber = owner;
  materialType = type;
  GetNode().SetGlobalPosition3(Vec3(0));

  for (Vec3& point : points) point.z = kRopeZ;
  // Works in place from front to back: each corner is bent using the previous point as already
  // moved and the next one as given.
  for (size_t i = 1; i + 1 < points.size(); ++i) points[i] = RoundNut(points[i - 1], points[i], points[i + 1]);
  // Kept before the end is pulled back, because the hook has to aim at the flag itself.
  const Vec3 flag = points.back();
  points.back() += Toward(flag, points[points.size() - 2]) * kFlagGap;
  positionsCache = std::move(points);

  // The hook must exist before SetOrder, which sorts it along with the line.
  AddHook(flag);
  for (int i = 1; i < std::ssize(positionsCache); ++i) AddSegment(i);
  lineRenderer->sprite = LoadSprite(Factory::GetMaterialForType(type, "Rope"));
  // Steps of two leave room for the hook above its own line: climber 3 gets 294 for the line and
  // 295 for the hook.
  SetOrder(kTopOrder - 2 * climberId);
  UpdatePoints(0, positionsCache.front());
}

void Rope::AddHook(Vec3 flag) {
  hook = Factory::Create(PrefabType::Hook, GetNode());
  PlaceAlong(*hook, positionsCache.back(), flag - positionsCache.back());
  // Relies on the hook sprites following HookRed in the same order as the colours of ToSpriteType.
  const int color = static_cast<int>(Extensions::ToSpriteType(materialType));
  const auto sprite = static_cast<SpriteTypeTarvel>(static_cast<int>(SpriteTypeTarvel::HookRed) + color);
  hook->GetInChildren<Image>()->SetSprite(Factory::GetSpriteForType(sprite));
}

void Rope::AddSegment(int endIndex) {
  const Vec3 from = positionsCache[endIndex - 1];
  Vec3 to = positionsCache[endIndex];
  footprints.emplace_back(Factory::Create(PrefabType::Footprint, GetNode()).Get<Footprint>())
      ->Init(materialType, from, to);

  // Only the last collider is lengthened, to cover the hook as well; the footprint above keeps the
  // rope's own end.
  if (endIndex + 1 == std::ssize(positionsCache)) to += Toward(from, to) * kHookReach;
  Node& node = Factory::Create(PrefabType::RopeCollider, GetNode());
  PlaceAlong(node, Lerp(from, to, 0.5f), to - from);
  ropeColliders.emplace_back(node.Get<RopeCollider>())->Init(*this, glm::distance(from, to), endIndex);
}

// The threshold is the last point already passed, and must be a valid index. With four points and
// a threshold of 1, line points 0 and 1 both move to the given point. The first tracks then show
// in full, the second run from their start to the point, and the third shrink to nothing.
void Rope::UpdatePoints(int indexThreshold, Vec3 point) {
  // It is its climber's child, but stays on the wall.
  GetNode().SetGlobalPosition3(Vec3(0));
  lineRenderer->points.assign(positionsCache.begin(), positionsCache.end());
  std::fill_n(lineRenderer->points.begin(), indexThreshold + 1, Vec2(point));
  for (int i = 0; i < std::ssize(footprints); ++i) {
    const Footprint& tracks = *footprints[i];
    tracks.lineRenderer->points = {Vec2(i <= indexThreshold ? tracks.start : point),
                                   Vec2(i < indexThreshold ? tracks.end : point)};
  }
}

void Rope::SetOrder(int order) {
  lineRenderer->GetNode().SortedAt(SortingLayer::Default, order);
  hook->SortedAt(SortingLayer::Default, order + 1);
}

void Rope::SetShown(bool isShown) { lineRenderer->GetNode().visible = hook->visible = isShown; }

void Rope::SetCollidersEnabled(bool isEnabled) {
  for (const auto& segment : ropeColliders) segment->collider->SetEnabled(isEnabled);
}

}  // namespace belay::gameplay
