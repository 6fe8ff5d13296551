/*
 * Builds the climber figure and its animation states out of code. BuildRig creates the nodes and
 * hands the images to the climber component, and the same nodes go into a Rig that the clips
 * drive. Each state is described as a Pose, which Posed turns into a clip with curves for the
 * figure, shadow, head and limbs. BuildClimber then registers the clips under the names by which
 * the climber component plays them.
 */
#include "engine/core/random.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/figures.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {
namespace {

using namespace ui_kit;

// The pieces hang around the harness, where the rope ties on.
struct Rig {
  Node& shadow;
  Node& figure;
  Node& head;
  Image& face;
  std::array<Node*, 2> arms;
  std::array<Node*, 2> legs;
};

// Every state sets every joint, so that any can fade into any other. Angles are outwards from hanging down.
struct Pose {
  const char* face;
  Curve scale{{0, 1}};
  Curve arms{{0, 35}};
  Curve legs{{0, 6}};
  Curve tilt{{0, 0}};
  Curve headDrop{{0, 0}};
  // How far the shadow falls.
  float height = 0;
};

// Ends on the value it began with, so a looping clip has no jump: Swing(22, 2, 0.6f) goes from 22
// to 2 at 0.3 and is back at 22 at 0.6.
Curve Swing(float from, float to, float period) { return {{0, from}, {period / 2, to}, {period, from}}; }

// Works on its own copy, so the pose's curve stays as it was for the opposite limb. Arms at 35
// thus become -35 on the left and 35 on the right, and a head drop of 5 becomes a move of -5.
Curve Mirrored(Curve curve) {
  for (Curve::Key& key : curve.keys) key.value = -key.value;
  return curve;
}

// The action keeps a reference to the image and the bare name pointer, so both must outlive the
// clip; the names passed here are string literals.
Action ShowFace(Image& face, const char* name) {
  return [&face, name] { face.SetSprite(fmt::format("board/face_{}", name)); };
}

// The shadow takes the figure's scale but not its tilt, and slides away with height: a height of
// 130 gives it 52 in x and -130 in y.
Clip Posed(std::string state, const Rig& rig, const Pose& pose) {
  return Clip(std::move(state))
      .At(0, ShowFace(rig.face, pose.face))
      .Scale(rig.figure, pose.scale)
      .Scale(rig.shadow, pose.scale)
      .Rotation(rig.figure, pose.tilt)
      .MoveY(rig.head, Mirrored(pose.headDrop))
      .Rotation(*rig.arms[0], Mirrored(pose.arms))
      .Rotation(*rig.arms[1], pose.arms)
      .Rotation(*rig.legs[0], Mirrored(pose.legs))
      .Rotation(*rig.legs[1], pose.legs)
      .MoveX(rig.shadow, {{0, pose.height * 0.4f}})
      .MoveY(rig.shadow, {{0, -pose.height}});
}

// The face is added under the head, so it follows the head's drop without a curve of its own.
// Limbs at index 0 are the left ones, which Posed relies on when it mirrors angles.
Rig BuildRig(Node& root, ClimberV2& climber) {
  Image& shadow = AddImage(root, "kit/shadow", {210, 80});
  shadow.color = kInk.WithAlpha(0.45f);
  shadow.GetNode().At(6, -92);

  Node& figure = root.AddChild("Figure");
  const auto addLimb = [&](const char* sprite, float x, float y) {
    return &AddImage(figure, sprite).GetNode().At(x, y);
  };
  const std::array legs{addLimb("board/climber_leg", -24, -38), addLimb("board/climber_leg", 24, -38)};
  const std::array arms{addLimb("board/climber_arm_red", -44, 22), addLimb("board/climber_arm_red", 44, 22)};
  climber.arms = {arms[0]->Get<Image>(), arms[1]->Get<Image>()};
  climber.body = AddImage(figure, "board/climber_body_red");
  climber.head = AddImage(figure, "board/climber_head_red");
  Node& head = climber.head->GetNode().At(0, 114);
  climber.face = AddImage(head, "board/face_idle");
  return {shadow.GetNode(), figure, head, *climber.face, arms, legs};
}

}  // namespace

ClimberV2& BuildClimber(Node& root) {
  auto& climber = root.Scaled(kArtScale * 0.58f).Add<ClimberV2>();
  const Rig rig = BuildRig(root, climber);

  // No two breathe and blink in step.
  const float breath = Random::Cosmetic().Range(2.4f, 3.6f);
  // The eyes open again 0.12 after closing, so this upper limit keeps the whole blink within one
  // breath: with a breath of 3, the latest blink runs from 2.8 to 2.92.
  const float blink = Random::Cosmetic().Range(0.5f, breath - 0.2f);
  const Pose idle{
      .face = "idle", .arms = Swing(30, 42, breath), .tilt = Swing(-2, 2, breath), .headDrop = Swing(0, 5, breath)};
  const Pose held{"happy", {{0, 1.3f}}, Swing(108, 128, 0.6f), Swing(22, 2, 0.6f), Swing(-4, 4, 0.6f), {{0, 0}}, 130};
  const Pose flying{"happy", {{0, 1.15f}}, Swing(115, 140, 0.24f), Swing(30, 10, 0.24f), Swing(-8, 8, 0.24f), {{0, 0}},
                    40};
  // Starts at the flying pose's scale of 1.15, swells to 1.4, then shrinks to nothing by 0.28. Its
  // clip is not looped, or the climber would pop back up.
  const Pose vanishing{"happy", {{0, 1.15f}, {0.1f, 1.4f}, {0.28f, 0, Ease::InQuad}}, {{0, 135}}, {{0, 30}}};
  const Pose slumped{"sad", {{0, 0.96f}}, {{0, 10}}, {{0, 0}}, Swing(5, 9, 2), Swing(16, 20, 2)};

  climber.animator = root.Add<Animator>()
                         .AddDefault(Posed("Idle", rig, idle)
                                         .At(blink, ShowFace(rig.face, "blink"))
                                         .At(blink + 0.12f, ShowFace(rig.face, "idle"))
                                         .Looping())
                         .Add(Posed("ScaleUpPicked", rig, held).Looping())
                         .Add(Posed("FlytoDs", rig, flying).Looping())
                         .Add(Posed("Dissapear", rig, vanishing))
                         .Add(Posed("LevelFail", rig, slumped).Looping())
                         .AddTrigger("ToIdleTrigger", "Idle", 0.15f);
  return climber;
}

}  // namespace belay::gameplay
