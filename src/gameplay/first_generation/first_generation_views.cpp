/*
 * Builds the nodes of the first-generation board: each builder fills an empty node with its
 * images, colliders and component, and RegisterFirstGenerationViews ties it to a prefab type. That
 * has to happen before the factory is asked for one of these types. The tags, the rope layer and
 * the animation names set here are what Climber relies on to find crashes and to play its states,
 * so they must change together.
 */
#include "gameplay/first_generation/first_generation_views.h"

#include "gameplay/board/board_views.h"
#include "gameplay/board/factory.h"
#include "gameplay/first_generation/climber.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {
namespace {

using namespace ui_kit;

// Ropes lie between the marks on the wall and the nuts, and rise a little with every walk back.
constexpr int kWallOrder = -100000;
// A walk back lifts a rope to 2 above the highest order it crosses, so from order 0 it would take
// 50,000 such lifts to reach the nuts.
constexpr int kNutOrder = 100000;
constexpr int kClimberOrder = kNutOrder + 1;
constexpr int kEffectOrder = kNutOrder + 2;

// This board is drawn smaller than the rope board.
constexpr float kFigureScale = 0.7f;
constexpr float kScale = kArtScale * 0.55f;

void BuildBurst(Node& root, const char* sprite) {
  root.Scaled(kScale).SortedAt(SortingLayer::Default, kEffectOrder);
  Node& flash = AddImage(root, sprite, Vec2(260)).GetNode();
  Animate(root, Clip("Burst").Scale(flash, {{0, 0.4f}, {0.35f, 1.4f, Ease::OutCubic}}).With(FadeOut(flash, 0.35f)));
  AddSparkleBurst(root).Play();
  // The flash has faded after 0.35 seconds, and the node removes itself after 1, so whoever starts
  // the effect need not keep track of it.
  CallAfter(root, 1, [&root] { root.Destroy(); });
}

// Has two colliders: a wide one that takes taps, and a smaller one on the rope layer that other
// climbers run into. The tag and the Climber must sit on the same node as the latter, because
// CrashExists reads both from the node it hits.
void BuildWalkingClimber(Node& root) {
  root.SortedAt(SortingLayer::Default, kClimberOrder).tag = kCrashColliderTag;
  root.Add<Collider>(kInputMask, 1.5f);
  auto& climber = root.Add<Climber>();
  climber.crashCollider = root.Add<Collider2D>(kRopeLayerMask, 0.6f);
  climber.HitFx = [](Node& node) { BuildBurst(node, "kit/puff"); };
  climber.DisappearFx = [](Node& node) { BuildBurst(node, "kit/ring"); };

  // Poses and shakes move this inner node, as the walk sets the position of the root.
  Node& body = root.AddChild("Body").Scaled(kFigureScale);
  ClimberV2& figure = BuildClimber(body.AddChild("Figure"));
  climber.figure = figure;
  // Each state puts the figure in one of its own poses.
  const auto posed = [&](const char* state, const char* pose) {
    // The move to 0 puts the body back in the middle, wherever an earlier state left it.
    return Clip(state).At(0, [&figure, pose] { figure.AnimatorPlay(pose); }).MoveX(body, {{0, 0}});
  };
  const auto jolted = [&](const char* state, const char* next) {
    return Clip(state).At(0, [&figure] { figure.AnimatorPlay("LevelFail"); }).With(Shake(body, 0.25f)).Then(next);
  };
  // The names must match those that Climber plays. A climber hit at its flag goes from its jolt to
  // IdleTarget, and after 0.8 seconds to IdleHanging.
  climber.animator = root.Add<Animator>()
                         .AddDefault(posed("IdleHanging", "Idle"))
                         .Add(posed("Climb", "FlytoDs"))
                         .Add(posed("IdleTarget", "FlytoDs").Lasting(0.8f).Then("IdleHanging"))
                         .Add(jolted("HitReaction", "IdleHanging"))
                         .Add(jolted("HitReaction_StartPoint", "IdleHanging"))
                         .Add(jolted("HitReactionatTarget", "IdleTarget"));
}

void BuildFlag(Node& root) {
  // CrashExists knows a flag by this tag, and would otherwise look for a RopeCollider on it.
  root.SortedAt(SortingLayer::Default, kWallOrder).tag = kFlagTag;
  // Just past the rope's end, so that the last step reaches it.
  root.Add<Collider2D>(kRopeLayerMask, 1.0f);
  auto& flag = root.Add<Flag>();
  flag.crossRenderer = AddImage(root.AddChild("Art").Scaled(kScale), "board/cross");
  // One colour for each material type, in the order of the enum.
  for (const MaterialType type : EnumValues<MaterialType>()) flag.crossColors.push_back(Face(HueOf(type)));
}

void BuildNut(Node& root) {
  root.SortedAt(SortingLayer::Default, kNutOrder).Add<Nut>();
  AddImage(root, "board/nut").GetNode().Scaled(kScale);
}

void BuildRope(Node& root) { root.Add<Rope>().lineRenderer = root.AddChild("Line").Add<SpriteLine>(0.8f, 0.7f); }

// Both go on one node, since a ray that hits the collider looks for the RopeCollider beside it.
void BuildRopeCollider(Node& root) { root.Add<RopeCollider>().collider = root.Add<Collider2D>(kRopeLayerMask); }

void BuildFootprint(Node& root) {
  // One below the order of the flags, so that footprints lie behind their crosses.
  root.SortedAt(SortingLayer::Default, kWallOrder - 1).alpha = 0.6f;
  root.Add<Footprint>().lineRenderer = root.Add<SpriteLine>(0.75f, 1.25f);
}

void BuildHook(Node& root) { AddImage(root, "board/hook_red").GetNode().At(0.3f, 0).Scaled(kScale * 0.8f); }

// Two units long, so that half a segment's length scales it to the segment.
void BuildRopeShake(Node& root) {
  auto& shake = root.Add<RopeShake>();
  Node& blur = root.AddChild("Blur");
  // Two copies, one of them upside down, meet at their bottom edges and so spread to both sides of
  // the segment.
  for (const float turn : {0.0f, 180.0f}) {
    Image& side = AddImage(blur, "board/rope_shake_red", {2, 1.2f});
    // Lets the image fill its 2 by 1.2 units whatever the shape of the sprite.
    side.preserveAspect = false;
    side.GetNode().Pivoted(kBottom).Rotated(turn);
    shake.renderers.push_back(side);
  }
  // Only the inner node is squashed, which leaves the root's own scale free for the segment's
  // length.
  Animate(root, Clip("Quiver")
                    .ScaleY(blur, {{0, 1}, {0.1f, 0.3f}, {0.2f, 0.8f}, {0.3f, 0.2f}, {0.4f, 0.5f}, {0.6f, 0}})
                    .With(FadeOut(blur, 0.6f)));
}

}  // namespace

void RegisterFirstGenerationViews() {
  Factory::Register(PrefabType::Climber, BuildWalkingClimber);
  Factory::Register(PrefabType::Flag, BuildFlag);
  Factory::Register(PrefabType::Nut, BuildNut);
  Factory::Register(PrefabType::Rope, BuildRope);
  Factory::Register(PrefabType::RopeCollider, BuildRopeCollider);
  Factory::Register(PrefabType::RopeShake, BuildRopeShake);
  Factory::Register(PrefabType::Footprint, BuildFootprint);
  Factory::Register(PrefabType::Hook, BuildHook);
}

}  // namespace belay::gameplay
