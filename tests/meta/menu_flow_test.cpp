/*
 * Drives the menu's flow of steps, the pop-ups held back at launch and the checks made before
 * play, through small fake steps. A Step writes its name to a shared string and parks its
 * completion in a shared map, so the test decides when the flow moves on. An EventStep keeps the
 * level at which its base class first lets it through.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/progress/level_helper.h"
#include "meta/flow/composite_flow_items.h"
#include "meta/flow/dynamic_flow_item.h"
#include "meta/flow/menu_flow_manager_base.h"
#include "meta/map/enter_gameplay_helper.h"
#include "support/frames.h"

namespace belay {
namespace {

using namespace meta;
using std::make_shared;

// Notes its start, and leaves its completion to the test.
struct Step : IFlowItem {
  static inline std::string started;
  static inline std::map<char, Action> completions;

  explicit Step(char name, bool wanted = true) : name(name), wanted(wanted) {}
  bool ShouldProcess(bool) override { return wanted; }
  void Process(Action onComplete) override {
    started += name;
    // The name is noted but no completion is kept, so the flow must get past this step by handling
    // the exception.
    if (name == '!') throw std::runtime_error("broken step");
    completions[name] = std::move(onComplete);
  }

  char name;
  bool wanted;
};

TEST(MenuFlow, RunsItsStepsInTurnBehindABlocker) {
  MenuFlowManagerBase::GetFlowItems = [](bool) {
    const FlowItems choices{make_shared<Step>('x', false), make_shared<Step>('b'), make_shared<Step>('y')};
    const FlowItems together{make_shared<DelayedFlowItem>(make_shared<Step>('d'), 0.3f), make_shared<Step>('c')};
    // Of these only b may start: x declines, and y and z are left alone once b is taken.
    return FlowItems{make_shared<Step>('a'), make_shared<ProcessFirstFlowItem>(true, choices, make_shared<Step>('z')),
                     make_shared<Step>('!'), make_shared<MultipleFlowItem>(together),
                     make_shared<EnableInputFlowItem>()};
  };
  const auto isBlocked = [] { return Scenes::Root().Find("FlowInputBlockerCanvas") != nullptr; };
  MenuFlowManagerBase::Initialize();
  SceneHandler::OnSceneLoad.Raise(SceneType::Menu);
  test::StepSeconds(0.35f);
  EXPECT_EQ(Step::started, "");
  test::StepSeconds(0.1f);
  Step::completions['a']();
  // A repeated completion must not advance the flow again, or the broken step would start while b
  // is open.
  Step::completions['a']();
  EXPECT_EQ(Step::started, "ab");
  Step::completions['b']();
  Step::completions['c']();
  // Completing c twice must not count for d, which starts 0.3 seconds later and still holds the
  // group.
  Step::completions['c']();
  test::StepSeconds(0.35f);
  EXPECT_EQ(Step::started, "ab!cd");
  EXPECT_TRUE(isBlocked());
  Step::completions['d']();
  EXPECT_FALSE(isBlocked());

  // A completion from a menu that has been left moves nothing on.
  SceneHandler::OnSceneLoad.Raise(SceneType::Menu);
  test::StepSeconds(0.5f);
  SceneHandler::OnSceneLoad.Raise(SceneType::Menu);
  // No time has passed since the load, so the map still holds the previous menu's completion.
  Step::completions['a']();
  EXPECT_EQ(Step::started, "ab!cda");
}

struct EventStep : DynamicFlowItem {
  EventStep(DynamicFlowEvent event, std::optional<int> scheduled, bool due)
      : event(event), scheduled(scheduled), due(due) {}
  DynamicFlowEvent EventType() const override { return event; }
  std::optional<int> InFTUETillLevel(int) override { return scheduled; }
  bool ShouldProcess(bool) override { return due; }
  void Process(Action) override {
    if (IsReadyToProcess(false) && !shownAt) shownAt = gameplay::LevelHelper::GetLevelIndex();
  }

  DynamicFlowEvent event;
  std::optional<int> scheduled;
  bool due;
  int shownAt = 0;
};

TEST(MenuFlow, APopUpDueAtLaunchWaitsForItsLevel) {
  gameplay::LevelHelper::SetLevelIndex(20);
  DynamicFlowItem::Init();
  EventStep steps[] = {{DynamicFlowEvent::Tournament, {}, false},
                       {DynamicFlowEvent::WinStreak, {}, true},
                       {DynamicFlowEvent::LevelRace, 23, true}};
  for (int level = 20; level < 26; ++level) {
    gameplay::LevelHelper::SetLevelIndex(level);
    for (EventStep& step : steps) step.Process({});
  }
  // The first is not due at launch and shows at 20; the second is due and waits one level, to 21;
  // the third waits for its scheduled 23.
  EXPECT_EQ(std::tuple(steps[0].shownAt, steps[1].shownAt, steps[2].shownAt), std::tuple(20, 21, 23));
}

TEST(MenuFlow, TheButtonReleasesAHeldPopUpOnce) {
  DynamicFlowItem::Init();
  const auto step = make_shared<EventStep>(DynamicFlowEvent::WinStreak, std::nullopt, true);
  DynamicFlowSystem::SetFlowItem(step->event, step);
  step->Process({});
  EXPECT_EQ(step->shownAt, 0);
  EXPECT_TRUE(DynamicFlowSystem::ShouldProcessTheFlow(step->event));
  EXPECT_EQ(step->shownAt, 1);
  // A second showing would not change shownAt, so only the returned false tells that the hold is
  // spent.
  EXPECT_FALSE(DynamicFlowSystem::ShouldProcessTheFlow(step->event));
}

TEST(EntryChecks, RunByPriorityUpToTheFirstRefusal) {
  std::string log;
  for (const auto& [name, priority, passes] :
       {std::tuple('d', 10, false), {'a', 100, true}, {'b', 100, false}, {'c', 100, false}}) {
    // The checks run after the loop has ended, hence the copies of name and passes.
    EnterGameplayHelper::AddPlayCheck([&log, name = name, passes = passes] { return log += name, passes; },
                                      [&log] { log += '!'; }, priority);
  }
  EXPECT_FALSE(EnterGameplayHelper::TryEnterGameplay());
  // Higher numbers go first and equal ones in order of adding, so b refuses before c or d is
  // asked.
  EXPECT_EQ(log, "ab!");
}

}  // namespace
}  // namespace belay
