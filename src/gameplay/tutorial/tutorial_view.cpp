/*
 * Builds the tutorial's templates in code and registers them by name: the hand on a rope end, the
 * caption and the generic hand. Both hands share the Gesture clip, which taps in place or drags
 * along a vector. On the board, a trail decides the movement: showing it starts a clip that
 * switches the hand from tapping to dragging its way. RegisterTutorialViews has to run before any
 * of these templates is instantiated.
 */
#include "engine/scene/templates.h"
#include "gameplay/board/board_views.h"
#include "gameplay/tutorial/generic_tutorial_manager.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "ui_kit/kit.h"

namespace belay::gameplay {
namespace {

using namespace ui_kit;

// In the order of GridTutorialActionType, whose tap goes nowhere.
constexpr Vec2 kWays[] = {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {0, -1}};
// Two slots, in the pictures' units.
constexpr float kDragLength = 2 * kSlotOffset / kArtScale;

// Pivots on the fingertip.
Node& AddHand(Node& parent) {
  return AddImage(parent, "icons/hand", Vec2(240)).GetNode().Pivoted({0.41f, 0.96f}).Rotated(20);
}

// The keys are pairs of time and value. The hand fades in by 0.15, presses down to 0.9 of its size
// by 0.35, travels from 0.45 to 1.15, lifts by 1.45 and is gone at 1.8. A travel of zero leaves a
// tap on the spot.
Clip Gesture(std::string state, Node& hand, Vec2 travel) {
  return Clip(std::move(state))
      .Alpha(hand, {{0, 0.4f}, {0.15f, 1}, {1.5f, 1}, {1.8f, 0}})
      .Scale(hand, {{0.1f, 1.15f}, {0.35f, 0.9f}, {1.25f, 0.9f}, {1.45f, 1.15f}})
      .MoveX(hand, {{0.45f, 0}, {1.15f, travel.x}})
      .MoveY(hand, {{0.45f, 0}, {1.15f, travel.y}})
      .Looping();
}

// Dots along the way and a spinning slot at its end; the hand follows the trail that is shown.
Node& AddTrail(Node& trails, Node& hand, Vec2 travel) {
  Node& trail = trails.AddChild("Trail").Inactive();
  for (float along : {0.4f, 0.55f, 0.7f}) AddImage(trail, "kit/circle", Vec2(30)).GetNode().At(travel * along);
  Node& goal = AddImage(trail, "board/slot_old_place").GetNode().At(travel);
  Animate(goal, Spin(goal, 6));
  // The callback keeps a reference to the hand, so the hand must live as long as the trail; both
  // sit under the same root.
  Animate(trail, Clip("Lead").At(0, [&hand, travel] {
    hand.Get<Animator>()->AddDefault(Gesture("Drag", hand, travel)).Play("Drag");
  }));
  return trail;
}

// The extra objects are the trails to the left, right, top and bottom.
void BuildBoardHand(Node& root) {
  auto& step = root.Scaled(kArtScale).SortedAt(SortingLayer::Default, 4000).Add<TutorialStep>();
  Node& ring = AddImage(root, "kit/ring").GetNode().At(0, 30);
  Animate(ring, Pulse(ring, 1.15f, 0.9f));
  step.trails = root.AddChild("Trails");
  step.hand = AddHand(root);
  Animate(*step.hand, Gesture("Tap", *step.hand, {0, 0}));
  // Skips the zero entry of kWays, so a step's extraObjectIndex of 0 means left and 3 means down.
  for (Vec2 way : std::span(kWays).subspan(1))
    step.extraObjects.push_back(AddTrail(*step.trails, *step.hand, way * kDragLength));
}

// Under the timer, over the board.
void BuildCaption(Node& root) {
  root.MakeCanvas(SortingLayer::Interface, 10);
  Node& bubble = AddImage(AddSafeArea(root), "kit/bubble", {940, 190}).GetNode().At(kTop, 0, -458);
  AddText(bubble, "", Paragraph(46), {860, 150});
  Animate(bubble, PopIn(bubble, 0.3f));
}

void BuildGenericHand(Node& root) {
  root.MakeCanvas(SortingLayer::Overlay);
  auto& manager = root.Add<GenericTutorialManager>();
  manager.hand = root.AddChild("Hand");
  Node& visual = AddHand(*manager.hand);
  manager.animator = visual.Add<Animator>();
  // The action's value is the index into kWays, so a new action needs an entry there at the same
  // position.
  for (auto action : EnumValues<GridTutorialActionType>()) {
    manager.animator->Add(Gesture(HandStateOf(action), visual, kWays[static_cast<int>(action)] * kDragLength));
  }
}

}  // namespace

void LeadTo(TutorialStep& step, Vec2 travel) {
  // Taken before the push, so it points at the new trail: 4 after the four that BuildBoardHand
  // made.
  step.extraObjectIndex = static_cast<int>(step.extraObjects.size());
  step.extraObjects.push_back(AddTrail(*step.trails, *step.hand, travel));
}

void RegisterTutorialViews() {
  Templates::Register(TutorialStep::kTemplate, BuildBoardHand);
  Templates::Register(TutorialStep::kCaptionTemplate, BuildCaption);
  Templates::Register(GenericTutorialManager::kTemplate, BuildGenericHand);
}

}  // namespace belay::gameplay
