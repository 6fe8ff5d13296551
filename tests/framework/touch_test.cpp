/*
 * Checks touch input on world objects and on panels, and two pieces of interface that move with
 * time, a countdown label and an animation step. The input tests simulate a press, its moves and
 * its release, then compare the text that the receivers wrote down. Objects sign up with the
 * controller when they start, so the controller is created first and a frame is stepped before the
 * first press. The timed tests step a known number of seconds and look at the state around each
 * change.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/input/input_controller_base.h"
#include "framework/input/ui_swipe_detector.h"
#include "framework/ui/animator_extensions.h"
#include "framework/ui/generic_timer.h"
#include "support/frames.h"

namespace belay::test {
namespace {

// A controller whose tap constraint a test can switch on; the game's own never has one.
struct TestInputController : InputControllerBase {
  bool constrained = false;

 protected:
  bool HasTapConstraint() const override { return constrained; }
};

// Writes what it gets to the game's log, as a tappable placed by hand in a scene would, and keeps it for the test.
struct TestInputTargetObject : Component, ITappable {
  void OnStart() override { InputControllerBase::Instance->AddTappable(*this); }
  void OnDestroy() override {
    // The controller may be gone by the time this object is destroyed, so the instance is checked
    // here, unlike at the start.
    if (InputControllerBase::Instance) InputControllerBase::Instance->RemoveTappable(*this);
  }
  void OnTap() override { Note(fmt::format("OnTapHandler: {}", GetNode().name)); }
  void OnSwipe(Direction direction) override { Note(fmt::format("OnSwipeHandler: {} {}", GetNode().name, direction)); }
  void OnUp(bool inside) override { Note(inside ? "inside" : "outside"); }

  void Note(const std::string& line) {
    // The line goes in as an argument, so braces in a node's name are not taken for format fields.
    Log::Info("{}", line);
    log += line + "; ";
  }

  std::string log;
};

// Makes a new canvas on each call, so a test that needs the same panel again has to keep the
// reference.
Node& Panel() { return Scenes::Root().AddCanvas("Canvas", SortingLayer::Interface).AddChild().Stretched(); }

// The points are positions, not steps from the one before. An empty list makes a plain tap.
void Drag(std::initializer_list<Vec2> points) {
  PressAt({0, 0});
  for (Vec2 point : points) MoveTo(point);
  Release();
}

TEST(Touch, AWorldObjectGetsTapsSwipesAndReleasesUnlessCoveredOrSwitchedOff) {
  auto& controller = Scenes::Root().AddChild().Add<TestInputController>();
  Node& node = Scenes::Root().AddChild("Rock");
  node.Add<Collider>(kInputMask, 2);
  auto& target = node.Add<TestInputTargetObject>();
  StepFrames(1);

  std::vector<std::string> logged;
  Log::SetMinimumLevel(LogLevel::Info);
  const Log::Handler previous = Log::SetHandler([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  // 60 units are too short for a swipe; the press gives its tap and a release inside.
  Drag({{60, 0}});
  Log::SetHandler(previous);
  Log::SetMinimumLevel(LogLevel::Warning);
  EXPECT_EQ(std::exchange(target.log, ""), "OnTapHandler: Rock; inside; ");
  EXPECT_NE(std::ranges::find(logged, "OnTapHandler: Rock"), logged.end());
  // Swipes are measured on from the last one: 70 to the left gives Left, then the long way up
  // gives Up twice within the same press.
  Drag({{-70, 20}, {0, 400}});
  EXPECT_EQ(std::exchange(target.log, ""),
            "OnTapHandler: Rock; OnSwipeHandler: Rock Left; OnSwipeHandler: Rock Up; "
            "OnSwipeHandler: Rock Up; outside; ");

  // The taps with input off and with the constraint on both leave the log empty, and each switch
  // is put back so that it is tested alone.
  controller.SetIsInputEnable(false);
  Drag({});
  controller.SetIsInputEnable(true);
  controller.constrained = true;
  Drag({});
  controller.constrained = false;
  EXPECT_EQ(target.log, "");
  // A tappable that has gone is no longer in the list.
  node.Destroy();
  Drag({});
  Node& other = Scenes::Root().AddChild();
  other.Add<Collider>(kInputMask, 2);
  auto& covered = other.Add<TestInputTargetObject>();
  // Runs OnStart, which adds the new object to the controller. Without it the empty log would
  // prove nothing about the panel.
  StepFrames(1);
  Panel().catchesPointer = true;
  Drag({});
  EXPECT_EQ(covered.log, "");
}

TEST(Touch, APanelReportsOneSwipeForEachPress) {
  auto& detector = Panel().Add<UISwipeDetector>();
  std::string log;
  detector.OnSwipeLeft.Subscribe(detector, [&] { log += "left "; });
  detector.OnSwipeDown.Subscribe(detector, [&] { log += "down "; });
  // Too short to count; otherwise the log would hold a second left.
  Drag({{80, 0}});
  // Two long moves in one press report once. The drag goes towards larger x and raises
  // OnSwipeLeft, and the next one, towards larger y, raises OnSwipeDown.
  Drag({{300, 0}, {500, 0}});
  Drag({{0, 300}});
  EXPECT_EQ(log, "left down ");
}

TEST(GenericTimer, FollowsItsEventOnceASecond) {
  struct Timer : GenericTimer {
    Reading Decide() override { return reading; }
    Reading reading{EventTimeState::NotStarted, "5m"};
  };
  // Inactive until the label is set, because the timer writes to it once it becomes active.
  Node& node = Panel().Inactive();
  auto& timer = node.Add<Timer>();
  timer.timeText = AddText(node, "", {});
  node.SetActive(true);
  // Before the event starts the label ignores the text of the reading, here 5m.
  EXPECT_EQ(timer.timeText->GetText(), "START");
  timer.reading.state = GenericTimer::EventTimeState::Active;
  // Longer than a second, so the changed reading is picked up by one refresh.
  StepSeconds(1.1f);
  EXPECT_EQ(timer.timeText->GetText(), "5m");
}

TEST(DoPlay, MakesAClipAStepOfASequence) {
  auto& animator = Panel().Add<Animator>().Add(Clip("Wave").Lasting(1));
  // Half a second of waiting and a clip of one second: the sequence ends at 1.5 seconds. The
  // checks fall at 0.4, 1.3 and 1.6, before, during and after the clip.
  const Tween sequence = Sequence(animator).AppendInterval(0.5f).Append(DoPlay(animator, "Wave"));
  StepSeconds(0.4f);
  EXPECT_FALSE(animator.IsPlaying());
  StepSeconds(0.9f);
  EXPECT_TRUE(animator.IsPlaying() && sequence.IsActive());
  StepSeconds(0.3f);
  EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace belay::test
