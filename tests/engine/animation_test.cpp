/*
 * Checks easing curves, tweens, sequences and clip animators by stepping simulated time and
 * reading the node afterwards. Tweens and clips change a node's fields directly, while callbacks
 * leave frame numbers, counters or event lists that show when and in what order they ran. Expected
 * values follow from sixty frames a second.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace belay::test {
namespace {

using testing::ElementsAre;

// Neighbouring samples a thousandth apart may differ by 0.05 at most, so a break between two
// pieces of a curve shows up. OutBack is meant to overshoot, hence a value above 1.
TEST(Easing, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (Ease ease : EnumValues<Ease>()) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Evaluate(ease, step / 1000.0f), Evaluate(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease);
    }
  }
  EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

TEST(Tweens, ASequenceRunsOnItsOwnTimelineAndEachStepStartsFromWhereTheLastEnded) {
  Node& node = Scenes::Root().AddChild();
  std::vector<int64_t> frames;
  const auto note = [&] { frames.push_back(Time::FrameCount()); };
  // Time on the sequence is twice the elapsed time less the delay of 1. The callback at 0 falls at
  // 0.5 s (frame 30), the fade's end at 0.75 s (45), the first move's at 1 s (60) and the whole, 4
  // long, at 2.5 s (150).
  Sequence(node)
      .Append(TweenPosition(node, {10, 0}, 1).OnComplete(note))
      .Join(TweenAlpha(node, 0, 0.5f).OnComplete(note))
      .AppendInterval(1)
      .Append(TweenPosition(node, {10, 20}, 2).SetEase(Ease::Linear))
      .InsertCallback(0, note)
      .SetDelay(1)
      .SetTimeScale(2)
      .OnComplete(note);

  // Two seconds put the sequence at 2 * 2 - 1 = 3, halfway through the second move, which runs
  // from 2 to 4.
  StepSeconds(2);
  EXPECT_NEAR(node.position.x, 10, 1e-3f);
  EXPECT_NEAR(node.position.y, 10, 1e-2f);
  StepSeconds(2);
  EXPECT_THAT(frames, ElementsAre(30, 45, 60, 150));
}

TEST(Tweens, LoopsRepeatCallbacksAndKillingFromACallbackStopsTheRest) {
  Node& node = Scenes::Root().AddChild();
  TweenRotation(node, 90, 0.5f).SetLoops(2, LoopType::Yoyo);
  int laps = 0;
  Sequence looping(kForever);
  // The check comes before the count within a lap, so the kill falls in the fourth lap and must
  // stop the increment after it, leaving 3.
  looping.AppendInterval(0.1f).AppendCallback([&] { laps == 3 ? looping.Kill() : void(); });
  looping.AppendCallback([&] { ++laps; }).SetLoops(kLoopForever);

  StepSeconds(0.5f);
  EXPECT_NEAR(node.rotation, 90, 0.01f);
  StepSeconds(1);
  EXPECT_EQ(node.rotation, 0);
  EXPECT_EQ(laps, 3);
}

TEST(Tweens, CompletingRunsWhatIsLeftExactlyOnce) {
  Node& node = Scenes::Root().AddChild();
  int calls = 0;
  const Tween tween =
      Sequence(node).Append(TweenScale(node, 3, 5)).AppendCallback([&] { ++calls; }).OnComplete([&] { calls += 10; });

  tween.Complete();
  // A second completion must add nothing: one callback and one ending make 1 + 10.
  tween.Complete();
  StepSeconds(6);

  EXPECT_EQ(node.scale, Vec2(3));
  EXPECT_EQ(calls, 11);
}

TEST(Animator, FiresEventsInOrderChainsStatesAndCrossFades) {
  Node& node = Scenes::Root().AddChild();
  std::vector<int> events;
  auto& animator = node.Add<Animator>();
  animator.Add(Clip("Open")
                   .Alpha(node, {{0, 0}, {0.5f, 1}})
                   .At(0.5f, [&] { events.push_back(2); })
                   .At(0, [&] { events.push_back(1); })
                   .Then("Idle"));
  animator.Add(Clip("Idle").Lasting(0.4f).At(0.1f, [&] { events.push_back(3); }).Looping());
  animator.Add(Clip("Hidden").Alpha(node, {{0, 0}})).AddTrigger("hide", "Hidden", 0.5f);

  animator.Play("Open");
  EXPECT_EQ(node.alpha, 0);
  // Open lasts 0.5 s, then Idle fires its event at 0.6 s and 1.0 s; the next would come at 1.4 s.
  StepSeconds(1.2f);
  EXPECT_THAT(events, ElementsAre(1, 2, 3, 3));

  animator.SetTrigger("hide");
  StepSeconds(0.25f);
  EXPECT_NEAR(node.alpha, 0.5f, 0.01f);
  StepSeconds(0.5f);
  EXPECT_EQ(node.alpha, 0);
}

TEST(Animator, AnEventThatHidesItsNodeEndsTheClip) {
  Node& node = Scenes::Root().AddChild();
  int later = 0;
  // Both happen at 0.1 s, and hiding the node was added first, so the event behind it must not
  // fire.
  node.Add<Animator>().AddDefault(Clip("Close").Active(node, false, 0.1f).At(0.1f, [&] { ++later; }));

  StepSeconds(1);

  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace belay::test
