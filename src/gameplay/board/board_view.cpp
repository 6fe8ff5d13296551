/*
 * Builds the board's nodes in code: slots, ropes with their two ends, the empty board and two
 * short effects. RegisterBoardViews hands the slot and rope builders to the Factory, one rope
 * builder for each length. AddBoard lays out the tagged parents and the components that work on
 * them. Pictures are placed in art units and brought to world size by kArtScale on a parent node.
 */
#include "engine/scene/scenes.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/collision_helper.h"
#include "gameplay/board/factory.h"
#include "gameplay/board/input_controller.h"
#include "gameplay/board/level_generator_v2.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_renderer.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {
namespace {

using namespace ui_kit;

// Over half the distance between slots, so that a press anywhere near a climber finds the nearest.
constexpr float kClickRadius = 3;
// In the layer that also holds the grid (0) and the ropes (1), so effects are drawn over both.
constexpr int kEffectOrder = 3000;

void BuildSlot(Node& root) {
  auto& slot = root.Add<ClimberSlot>();
  root.Add<Collider>(kSlotMask, 0.5f);
  Node& art = root.AddChild("Art").Scaled(kArtScale);
  slot.hole = AddImage(art, "board/slot", Vec2(100));
  slot.highlight = AddImage(art, "board/slot_highlight_red");
  Node& highlight = slot.highlight->GetNode();
  Node& oldPlace = AddImage(art, "board/slot_old_place").GetNode();

  // Every state sets both alphas, so entering one also hides what the state before it showed.
  const auto showing = [&](std::string state, float highlightAlpha, float oldPlaceAlpha) {
    return Clip(std::move(state)).Alpha(highlight, {{0, highlightAlpha}}).Alpha(oldPlace, {{0, oldPlaceAlpha}});
  };
  slot.animator = root.Add<Animator>()
                      .AddDefault(showing("empty", 0, 0).Scale(highlight, {{0, 0.5f}}))
                      .Add(showing("SlotHighlight", 1, 0).With(Pulse(highlight, 1.12f, 0.7f)).Looping())
                      .Add(showing("SlotOldPlace", 0, 0.9f).With(Spin(oldPlace, 6)).Looping());
}

void BuildFlag(Node& root, RopeElement& element) {
  auto& flag = root.Scaled(kArtScale * 0.9f).Add<FlagV2>();
  Node& figure = root.AddChild("Figure");
  AddImage(figure, "board/flag_peg");
  flag.ring = AddImage(figure, "board/flag_ring_red");
  flag.cloth = AddImage(figure, "board/flag_cloth_red");
  // Pivoted on its left edge, so the wave below narrows and sways the cloth from the pole's side
  // instead of about its middle.
  Node& cloth = flag.cloth->GetNode().Pivoted(kLeft).At(4, 100);
  AddImage(figure, "board/flag_pole").GetNode().At(0, 78);

  element.flag = flag;
  element.flagAnimator =
      root.Add<Animator>()
          .AddDefault(
              Clip("Wave").ScaleX(cloth, {{0, 1}, {0.7f, 0.88f}, {1.4f, 1}}).With(Sway(cloth, 3, 1.4f)).Looping())
          .Add(PopOut(figure, 0.28f).Named("FlagDissapear"));
}

Movable& AddEnd(Node& parent, RopeElement& element, std::string name) {
  Node& node = parent.AddChild(std::move(name));
  auto& end = node.Add<Movable>();
  end.ropeElement = element;
  end.climber = BuildClimber(node.AddChild("Climber"));
  // Separate from the figure, so the large press area doesn't depend on the picture's size. With
  // slots 5 apart and a radius of 3, the areas of neighbouring ends overlap.
  Node& target = node.AddChild("ClickTarget").At(0, 0.8f);
  target.Add<ClimberClickTarget>(end, target.Add<Collider>(kInputMask, kClickRadius));
  return end;
}

// Both ends are built alike, each with a climber; the flag end then hides its climber and shows a
// flag instead. The ends must exist before the rope, which is constructed from them, and the links
// between the ends, the element and the rope are set last.
void BuildRopeElement(Node& root, int lengthId) {
  auto& element = root.Add<RopeElement>();
  element.lengthId = lengthId;
  Movable& climberEnd = AddEnd(root, element, "ClimberEnd");
  Movable& flagEnd = AddEnd(root, element, "FlagEnd");
  flagEnd.isFlag = true;
  flagEnd.climber->GetNode().SetActive(false);
  BuildFlag(flagEnd.GetNode().AddChild("Flag"), element);

  // Each chained assignment fills the element's link and the opposite end's link with the same
  // end.
  element.climberMovable = flagEnd.otherEnd = climberEnd;
  element.flagMovable = climberEnd.otherEnd = flagEnd;
  element.rope = climberEnd.rope = flagEnd.rope =
      root.AddChild("Rope").Add<RopeV2>(RopeClassOf(lengthId), climberEnd, flagEnd);
  // After the figures, in their order.
  for (Movable* end : {&climberEnd, &flagEnd}) end->GetNode().AddChild("RopesAcross").Add<RopesAcross>(*end);
}

}  // namespace

void RegisterBoardViews() {
  Factory::Register(PrefabType::ClimberSlot, BuildSlot);
  for (int lengthId : {0, 1, 2}) {
    // The id is captured by value, so each builder keeps its own length after the loop has moved
    // on.
    Factory::Register(Extensions::LengthIdToRopePrefab(lengthId),
                      [lengthId](Node& root) { BuildRopeElement(root, lengthId); });
  }
  RegisterEnvironmentViews();
}

void AddBoard(Node& scene) {
  scene.AddChild("Input").Add<InputController>();
  scene.AddChild("GridStart").tag = kGridStartTag;
  scene.AddChild("Grid").SortedAt(SortingLayer::Default, 0).tag = kGridContainerTag;

  Node& ropes = scene.AddChild("Ropes").SortedAt(SortingLayer::Default, 1);
  ropes.tag = kRopeSolverTag;
  ropes.Add<CollisionHelper>();
  // The renderer takes the RopeCenter as its argument, so that component is added first.
  ropes.Add<RopeRenderer>(ropes.Add<RopeCenter>());
}

void BuildAxeEffect(Node& root) {
  // The cut comes this long after the effect appears.
  constexpr float kHit = 0.28f;
  // Everything is timed around kHit: the axe swings back to 55 degrees by 0.18 s and strikes
  // through to -28 at 0.28 s, just as the slash reaches full alpha and the chips fly. The slash is
  // gone by 0.53 s and the axe by 0.75 s.
  root.Scaled(kArtScale).SortedAt(SortingLayer::Default, kEffectOrder);
  Node& slash = AddImage(root, "board/slash").GetNode().Rotated(50);
  Node& axe = AddImage(root, "items/booster_1", Vec2(300)).GetNode().Pivoted({0.2f, 0.1f}).At(-230, -60);
  Particles& chips = AddSparkleBurst(root, 220);
  Animate(root, Clip("Chop")
                    .With(PopIn(axe, 0.12f))
                    .Rotation(axe, {{0, 10}, {0.18f, 55, Ease::OutQuad}, {kHit, -28, Ease::InCubic}, {0.42f, -18}})
                    .Alpha(axe, {{0.55f, 1}, {0.75f, 0}})
                    .Alpha(slash, {{kHit - 0.03f, 0}, {kHit, 1}, {kHit + 0.25f, 0}})
                    .ScaleX(slash, {{kHit - 0.03f, 0.3f}, {kHit + 0.15f, 1.3f, Ease::OutQuad}})
                    .At(kHit, [&chips] { chips.Play(); }))
      .timeBase = TimeBase::Real;
}

void PlayClearEffect(Vec2 position, MaterialType color) {
  // Hung from the scene's root rather than from a rope, so the burst doesn't depend on the rope's
  // node staying alive.
  Node& effect = Scenes::Root().AddChild("ClearEffect").At(position).Scaled(kArtScale);
  effect.SortedAt(SortingLayer::Default, kEffectOrder);
  Image& ring = AddImage(effect, "kit/ring");
  ring.color = Face(HueOf(color));
  Animate(effect, Clip("Burst")
                      .Scale(ring.GetNode(), {{0, 0.3f}, {0.4f, 1.7f, Ease::OutCubic}})
                      .With(FadeOut(ring.GetNode(), 0.4f)));
  AddSparkleBurst(effect, 260).Play();
  // The ring has faded by 0.4 s; the rest of the second leaves the sparkles time to play before
  // the node removes itself.
  CallAfter(effect, 1, [&effect] { effect.Destroy(); });
}

}  // namespace belay::gameplay
