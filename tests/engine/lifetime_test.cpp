/*
 * Checks how long things live and who may still be called: nodes and components, event handlers,
 * routines, tweens and work done on other threads. Most tests append words to a trace as callbacks
 * run, so one comparison shows both the order and the absence of calls. Owners are ended,
 * destroyed or disabled partway, and the following frames must bring nothing more from them, while
 * errors thrown in handlers, routines or workers end up in the log.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/worker.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace belay::test {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes the node's name and the hook's into a trace owned by the test, which it holds by
// reference. The update is noted before the test's own action runs, so whatever that action causes
// comes later in the trace.
struct Tracer : Component {
  explicit Tracer(Trace& trace) : trace(trace) {}
  void Note(const char* hook) { trace.push_back(GetNode().name + hook); }
  void OnCreate() override { Note(" create"); }
  void OnEnable() override { Note(" enable"); }
  void OnStart() override { Note(" start"); }
  void OnUpdate() override { Note(" update"), Invoke(onUpdate); }
  void OnDisable() override { Note(" disable"); }
  void OnDestroy() override { Note(" destroy"); }

  Trace& trace;
  Action onUpdate;
};

TEST(SceneTree, ALoadIsDeferredAndRunsHooksInOrder) {
  Trace trace;
  Scenes::Root().AddChild("old").Add<Tracer>(trace);
  const Handle<Node> kept = Scenes::PersistentRoot().AddChild();
  Scenes::Register("Next", [&](Node& root) {
    root.AddChild("a").Add<Tracer>(trace);
    root.AddChild("b").Add<Tracer>(trace);
    root.AddChild("idle").Inactive().Add<Tracer>(trace);
    trace.push_back("built");
  });
  Scenes::OnLoaded.Subscribe(kForever, [&](const std::string& name) { trace.push_back("loaded " + name); });
  // Forgets the create and enable calls of the old scene's node.
  trace.clear();

  Scenes::Load("Next");
  EXPECT_THAT(trace, ElementsAre());
  StepFrames(1);

  // The old scene is gone before the new one is built, and hooks wait until the builder has
  // returned. The inactive node gets no hook at all, and starting waits until the load has been
  // announced.
  EXPECT_THAT(trace, ElementsAre("old disable", "old destroy", "built", "a create", "a enable", "b create", "b enable",
                                 "loaded Next", "a start", "b start", "a update", "b update"));
  EXPECT_TRUE(kept);
}

TEST(SceneTree, WhatIsDestroyedMidFrameGetsNoMoreCallsAndItsSlotIsNotMistakenForIt) {
  Trace trace;
  auto& killer = Scenes::Root().AddChild("killer").Add<Tracer>(trace);
  const Handle<Node> victim = Scenes::Root().AddChild("victim").Add<Tracer>(trace).GetNode();
  StepFrames(1);
  trace.clear();

  killer.onUpdate = [&] {
    victim->Destroy();
    killer.GetNode().Destroy();
    // New nodes are likely to take over freed slots, so the stale handle below would reach one of
    // them if it went by slot alone.
    for (int i = 0; i < 10; ++i) Scenes::Root().AddChild();
    victim->SetActive(true);
  };
  StepFrames(2);

  // The victim is destroyed before its turn in the same frame, so it has no update here.
  EXPECT_THAT(trace,
              ElementsAre("killer update", "victim disable", "victim destroy", "killer disable", "killer destroy"));
  EXPECT_FALSE(victim);
  // Using the dead handle is reported as an error.
  EXPECT_THAT(Log::Errors(), ElementsAre(testing::HasSubstr("Absent object")));
}

TEST(SceneTree, MovingANodeFromTheWorldToACanvasKeepsItsPlace) {
  Node& node = Scenes::Root().AddChild().At(3, 4).Rotated(20).AddChild().At(1, 2).Sized(2, 1);
  const Rect before = node.CanvasBounds();

  // The new parent differs in place, turn and scale, so the node's own transform has to change for
  // its bounds on the canvas to stay put.
  node.SetParent(Scenes::Root().AddCanvas("Canvas", SortingLayer::Collect).AddChild().At(kTop, 9, 9).Scaled(2));

  EXPECT_LT(glm::distance(node.CanvasBounds().min, before.min), 0.01f);
  EXPECT_LT(glm::distance(node.CanvasBounds().max, before.max), 0.01f);
}

TEST(Events, DispatchSurvivesWhateverItsHandlersDo) {
  Trace trace;
  auto event = std::make_unique<Event<int>>();
  Lifetime owner;
  Subscription removed{};
  event->Subscribe(kForever, [&](int depth) {
    trace.push_back("first " + std::to_string(depth));
    // Stops the raise made below from nesting any further.
    if (depth > 0) return;
    event->Unsubscribe(removed);
    owner.Renew();
    event->Subscribe(kForever, [&](int at) { trace.push_back("added " + std::to_string(at)); });
    // The nested raise already reaches the handler just added and skips the two just dropped.
    event->Raise(1);
    // The failure is logged and the handlers behind this one still run.
    throw std::runtime_error("failed");
  });
  removed = event->Subscribe(kForever, [&](int) { trace.push_back("removed"); });
  event->Subscribe(owner, [&](int) { trace.push_back("orphan"); });
  event->Subscribe(kForever, [&](int depth) {
    // Destroys the event while it is dispatching. The next line still uses this handler's
    // captures, so the dispatch has to keep them alive until it returns.
    if (depth == 0) event.reset();
    trace.push_back("last " + std::to_string(depth));
  });

  event->Raise(0);

  // "added 0" is missing: the outer raise does not get to the handler that was added during it.
  EXPECT_THAT(trace, ElementsAre("first 0", "first 1", "last 1", "added 1", "last 0"));
  EXPECT_THAT(Log::Errors(), ElementsAre("failed"));
}

// The pointer and the flag are copied into the coroutine's frame, so they remain usable after the
// wait.
Routine Inner(Trace* trace, bool fails) {
  trace->push_back("inner");
  co_await Seconds(0.1f);
  if (fails) throw std::runtime_error("inner failed");
}

Routine Outer(Trace* trace, bool fails) {
  // An exception from the inner routine passes through here and skips the note below.
  co_await Inner(trace, fails);
  trace->push_back("outer " + std::to_string(Time::FrameCount()));
}

TEST(Routines, RunAtOnceNestAndEndWithTheirOwnerTheirHandleOrAFailure) {
  Trace finishing, stopped, disabled, failing;
  auto& component = Scenes::Root().AddChild().Add<Component>();
  const RoutineHandle running = StartRoutine(kForever, Outer(&finishing, false));
  // The part before the first wait runs inside the start, so "inner" is noted even though the
  // routine is stopped at once.
  StartRoutine(kForever, Outer(&stopped, false)).Stop();
  StartRoutine(component.WhileEnabled(), Outer(&disabled, false));
  StartRoutine(kForever, Outer(&failing, true));
  component.GetNode().SetActive(false);
  // Enabling the component again must not revive the routine that disabling it ended.
  component.GetNode().SetActive(true);

  StepFrames(10);

  // A wait of 0.1 s is six frames at sixty a second.
  EXPECT_THAT(finishing, ElementsAre("inner", "outer 6"));
  EXPECT_FALSE(running.IsRunning());
  for (const Trace& trace : {stopped, disabled, failing}) EXPECT_THAT(trace, ElementsAre("inner"));
  EXPECT_THAT(Log::Errors(), ElementsAre("inner failed"));
}

TEST(Routines, AZeroDelayWaitsAFrameAndOnlyRealTimeRunsUnderAZeroScale) {
  Trace trace;
  Time::SetScale(0);
  CallAfter(kForever, 0.05f, [&] { trace.push_back("game"); });
  CallAfter(
      kForever, 0.05f, [&] { trace.push_back("real"); }, TimeBase::Real);
  // Two nested zero delays take two frames, so nothing has been noted after the first. The real
  // delay of 0.05 s needs three.
  CallAfter(kForever, 0, [&] { CallAfter(kForever, 0, [&] { trace.push_back("zero"); }); });

  StepFrames(1);
  EXPECT_THAT(trace, ElementsAre());
  StepFrames(20);
  EXPECT_THAT(trace, ElementsAre("zero", "real"));
}

TEST(Tweens, OneOnADeadTargetEndsSilentlyWhileItsSequenceGoesOn) {
  Trace trace;
  Node& node = Scenes::Root().AddChild();
  const Tween alone = TweenScale(node, 2, 1).OnComplete([&] { trace.push_back("alone"); });
  Sequence(kForever).Append(TweenAlpha(node, 0, 1)).AppendCallback([&] { trace.push_back("after"); });
  StepFrames(5);

  node.Destroy();
  StepSeconds(2);

  // The lone tween ends without its completion callback, whereas the sequence belongs to no node
  // and still reaches the callback after its dead step.
  EXPECT_FALSE(alone.IsActive());
  EXPECT_THAT(trace, ElementsAre("after"));
}

TEST(Workers, OnlyTheWorkLeavesTheMainThreadAndWhatItThrowsComesBackThere) {
  // Notes the thread that lets it go.
  struct Held {
    std::thread::id* releasedOn;
    ~Held() { *releasedOn = std::this_thread::get_id(); }
  };
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id workedOn, answeredOn, releasedOn;
  // Only the completion owns the held object, so its release on the main thread shows that the
  // completion itself is destroyed there, not on the worker.
  RunOffMainThread<std::thread::id>([] { return std::this_thread::get_id(); },
                                    [&, held = std::make_shared<Held>(&releasedOn)](std::thread::id worker) {
                                      workedOn = worker;
                                      answeredOn = std::this_thread::get_id();
                                    });
  bool answeredFailure = false;
  RunOffMainThread([] { throw std::runtime_error("unreadable"); }, [&] { answeredFailure = true; });
  // Counted after the work was started, so the failure has to be logged during the frames that
  // follow.
  const size_t errors = Log::Errors().size();
  StepFrames(2);

  EXPECT_NE(workedOn, main);
  EXPECT_EQ(answeredOn, main);
  EXPECT_EQ(releasedOn, main);
  EXPECT_FALSE(answeredFailure);
  ASSERT_EQ(Log::Errors().size(), errors + 1);
  EXPECT_THAT(Log::Errors().back(), testing::HasSubstr("unreadable"));
}

}  // namespace
}  // namespace belay::test
