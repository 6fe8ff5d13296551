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

struct TestInputTargetObject : Component, ITappable {
  void OnStart() override { InputControllerBase::Instance->AddTappable(*this); }
  void OnTap() override { log += "tap "; }
  void OnSwipe(Direction direction) override { log += EnumName(direction) + " "; }
  void OnUp(bool inside) override { log += inside ? "inside " : "outside "; }

  std::string log;
};

Node& Panel() { return Scenes::Root().AddCanvas("Canvas", SortingLayer::Interface).AddChild().Stretched(); }

void Drag(std::initializer_list<Vec2> points) {
  PressAt({0, 0});
  for (Vec2 point : points) MoveTo(point);
  Release();
}

TEST(Touch, AWorldObjectGetsTapsSwipesAndReleasesUnlessCoveredOrSwitchedOff) {
  auto& controller = Scenes::Root().AddChild().Add<InputControllerBase>();
  Node& node = Scenes::Root().AddChild();
  node.Add<Collider>(kInputMask, 2);
  auto& target = node.Add<TestInputTargetObject>();
  StepFrames(1);

  Drag({{60, 0}});
  EXPECT_EQ(std::exchange(target.log, ""), "tap inside ");
  Drag({{-70, 20}, {0, 400}});
  EXPECT_EQ(std::exchange(target.log, ""), "tap Left Up Up outside ");

  controller.SetIsInputEnable(false);
  Drag({});
  controller.SetIsInputEnable(true);
  Panel().catchesPointer = true;
  Drag({});
  EXPECT_EQ(target.log, "");
}

TEST(Touch, APanelReportsOneSwipeForEachPress) {
  auto& detector = Panel().Add<UISwipeDetector>();
  std::string log;
  detector.OnSwipeLeft.Subscribe(detector, [&] { log += "left "; });
  detector.OnSwipeDown.Subscribe(detector, [&] { log += "down "; });
  Drag({{80, 0}});
  Drag({{300, 0}, {500, 0}});
  Drag({{0, 300}});
  EXPECT_EQ(log, "left down ");
}

TEST(GenericTimer, FollowsItsEventOnceASecond) {
  struct Timer : GenericTimer {
    Reading Decide() override { return reading; }
    Reading reading{EventTimeState::NotStarted, "5m"};
  };
  Node& node = Panel().Inactive();
  auto& timer = node.Add<Timer>();
  timer.timeText = AddText(node, "", {});
  node.SetActive(true);
  EXPECT_EQ(timer.timeText->GetText(), "START");
  timer.reading.state = GenericTimer::EventTimeState::Active;
  StepSeconds(1.1f);
  EXPECT_EQ(timer.timeText->GetText(), "5m");
}

TEST(DoPlay, MakesAClipAStepOfASequence) {
  auto& animator = Panel().Add<Animator>().Add(Clip("Wave").Lasting(1));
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
