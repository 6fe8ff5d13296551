/*
 * Tests the flights that carry rewards across the screen, stepping time by hand and counting what
 * they report. CurvedCollect describes a flight that starts with Play, CurvedCollect2 runs one in
 * phases, and collectibles and reward targets build on such flights. The fixture gives them a
 * start and a target on one canvas and counts landings, one for each copy, and completions, one
 * for each sequence. Expected values follow from the distance, the delays and the durations set in
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/scenes/scene_handler.h"
#include "meta/presentation/collectibles.h"
#include "meta/presentation/curved_collect.h"
#include "meta/presentation/curved_collect2.h"
#include "meta/presentation/reward_target.h"
#include "support/frames.h"

namespace belay {
namespace {

using namespace meta;
using test::StepFrames;
using test::StepSeconds;

// The members are initialised in the order written, so the canvas must stay ahead of the two nodes
// added to it. Start and target share x and lie 744 + 600 = 1344 apart in y, which makes the way
// straight up.
struct Flights : testing::Test {
  Node& canvas = Scenes::Root().AddCanvas("Canvas", SortingLayer::Default);
  Node& start = canvas.AddChild("Start").Sized(Vec2(200)).At(-300, -600);
  Node& target = canvas.AddChild("Target").Sized(Vec2(50)).At(-300, 744);
  int landings = 0;
  int completions = 0;

  // Adds the counters to a description that has yet to be played.
  CurvedCollectData Counted(const CurvedCollectData& flight) {
    return flight.SetOnSingleComplete([this] { ++landings; }).SetOnSequenceComplete([this] { ++completions; });
  }
  // Copies leave 0.1 s apart and fly for 0.5 s, so with five of them the last lands at 0.9 s.
  CurvedCollectData Stream(int count) {
    return Counted(CurvedCollect::NewCollect(start, target, 0.5f))
        .SetMultipleMove([](Node&) {}, 0.1f, count)
        .SetDestroyOnComplete(true);
  }
  // Unlike the overload above, this one starts the flight at once and subscribes to the handle it
  // gets back.
  std::shared_ptr<CurvedCollect2OutBucket> Counted(const CurvedCollect2Bucket& bucket) {
    const auto flight = CurvedCollect2Manager::Play(bucket);
    flight->OnTargetHit.Subscribe(kForever, [this] { ++landings; });
    flight->OnSequenceComplete.Subscribe(kForever, [this] { ++completions; });
    return flight;
  }
};

TEST_F(Flights, TheSpeedCurveShapesThePaceButNotTheDuration) {
  Counted(CurvedCollect::NewCollect(start, target, 1))
      .SetSpeedCurve(Curve::Linear(1, 9))
      .SetSizeCurve(Curve::Constant(1), views::SizeCurveType::Dependent)
      .Play();
  StepSeconds(0.5f);
  // Half the time is used where the speed is 3, a quarter of the way.
  EXPECT_NEAR(start.CanvasPosition().y, -600 + 1344 / 4, 20);
  StepSeconds(0.52f);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(start.CanvasPosition().y, 744, 0.1);
  // It began at 200 wide and ends at the width of the target.
  EXPECT_NEAR(start.CanvasBounds().Size().x, 50, 0.1);
}

TEST_F(Flights, AVelocityGivesTheDurationWithinItsLimits) {
  // 1344 at a speed of 2688 takes 0.5 s, or 30 frames. A least duration of 0.6 s raises that to
  // 36, and a most of 0.3 s cuts it to 18.
  for (const auto& [least, most, frames] : {std::tuple(0.0f, 2.0f, 30), {0.6f, 2.0f, 36}, {0.0f, 0.3f, 18}}) {
    completions = 0;
    Stream(1).SetVelocity(false, 2688, least, most).Play();
    // Checks one frame before the expected end and one after it, to leave room for rounding.
    StepFrames(frames - 1);
    EXPECT_EQ(completions, 0) << frames;
    StepFrames(2);
    EXPECT_EQ(completions, 1) << frames;
  }
}

TEST_F(Flights, AStreamReportsEachLandingAndEndsWithTheLast) {
  int firsts = 0;
  Stream(5).SetOnFirstMoveStart([&](Node&) { ++firsts; }).Play();
  // Four copies have landed, at 0.5, 0.6, 0.7 and 0.8 s, and the fifth is due at 0.9.
  StepSeconds(0.85f);
  EXPECT_EQ(std::tuple(firsts, landings, completions), std::tuple(1, 4, 0));
  StepSeconds(1);
  EXPECT_EQ(std::tuple(firsts, landings, completions), std::tuple(1, 5, 1));
  // The copies must be destroyed on landing and not pile up under the runner.
  EXPECT_TRUE(CurvedCollectRunnerHelper::GetRunner().Children().empty());
}

TEST_F(Flights, KillReportsWhatIsOutstandingAndSpawnsNoMore) {
  const CurvedCollectData flight = Stream(3);
  flight.Play();
  flight.Kill();
  // The kill reports all three landings and the completion at once, before any time has passed.
  EXPECT_EQ(std::pair(landings, completions), std::pair(3, 1));
  StepSeconds(2);
  // Only one more landing follows and the sequence does not complete twice, so the copies due at
  // 0.1 and 0.2 s were not sent out.
  EXPECT_EQ(std::pair(landings, completions), std::pair(4, 1));
}

// In turn: no duration, no target, no destination for a phased flight, and a count of zero. A
// caller waiting for the end must hear it from all four.
TEST_F(Flights, IncompleteDescriptionsStillComplete) {
  Counted(CurvedCollect::Build({.StartingFrom = start, .GoingTo = target})).Play();
  Counted(CurvedCollect::NewCollect(target, nullptr, 0.2f)).Play();
  Counted({.startingFrom = start, .movementObject = start});
  Counted({.movementTemplate = [](Node&) {}, .spawnInstance = true, .spawnCount = 0});
  StepSeconds(0.5f);
  EXPECT_EQ(completions, 4);
  EXPECT_EQ(Log::Errors().size(), 2u);
}

// The delay of 0.5 s and the first scaling of 0.5 s end at 1 s, the movement at 2 s and the last
// scaling at 2.5 s. The samples at 0.95, 2.05 and 2.55 s lie just beside these edges.
TEST_F(Flights, PhasesFollowOneAnotherAndCarryTheScaleOn) {
  Counted({.startingFrom = start,
           .goingTo = target,
           .movementObject = start,
           .preMovementStartDelay = 0.5f,
           .preMovementEnabled = true,
           .preScaleCurve = {{0, 1}, {0.5f, 1.2f}},
           .scaleCurve = Curve::Linear(1, 0.5f),
           .movementDuration = 1,
           .scaleDuration = 1,
           .randomnessMultiplier = 0.2f,
           .postMovementEnabled = true,
           .postScaleCurve = {{0, 1}, {0.5f, 2}}});
  StepSeconds(0.95f);
  EXPECT_NEAR(start.CanvasPosition().y, -600, 0.1);
  StepSeconds(1.1f);
  EXPECT_EQ(std::pair(landings, completions), std::pair(1, 0));
  EXPECT_NEAR(start.CanvasPosition().y, 744, 0.1);
  StepSeconds(0.5f);
  EXPECT_EQ(completions, 1);
  // The phases multiply: 1.2 after the first, half of that, 0.6, after the movement, and twice
  // that again after the last.
  EXPECT_NEAR(start.scale.x, 1.2f, 0.001);
}

TEST_F(Flights, AnUnloadEndsThemAndTellsThePhasedOnesOnce) {
  CurvedCollect2Manager::Init();
  int notices = 0;
  Stream(3).Play();
  Counted({.startingFrom = start,
           .goingTo = target,
           .movementTemplate = [](Node&) {},
           .spawnInstance = true,
           .spawnCount = 3,
           .spawnDelay = 0.2f,
           .movementDuration = 1})
      ->OnForceDestroy.Subscribe(kForever, [&] { ++notices; });
  // At 0.3 s both flights have copies in the air, none has landed, and the third phased copy is
  // still to come at 0.4 s.
  StepSeconds(0.3f);
  SceneHandler::OnSceneUnload.Raise(SceneType::Menu);
  // The second unload must not repeat the notice.
  SceneHandler::OnSceneUnload.Raise(SceneType::Game);
  StepSeconds(3);
  EXPECT_EQ(std::tuple(notices, landings, completions), std::tuple(1, 0, 0));
}

// Two coin bars list coins, and the one registered first wins until it is inactive. A lookup by
// type finds the shop although it lists no kinds, and a type that nobody registered gives an empty
// target.
TEST_F(Flights, TheFirstActiveTargetThatListsAKindTakesIt) {
  constexpr auto kCoins = InventoryItemType::Currency1;
  canvas.Add<GenericRewardTarget>(RewardTargetType::Shop).AddRect(canvas);
  for (Node* node : {&start, &target})
    node->Add<GenericRewardTarget>(RewardTargetType::CoinBar).AddRect(*node, {kCoins});
  EXPECT_EQ(RewardTargetHelper::TryGetTarget(kCoins).rect.Get(), &start);
  start.SetActive(false);
  EXPECT_EQ(RewardTargetHelper::TryGetTarget(kCoins).rect.Get(), &target);
  EXPECT_EQ(RewardTargetHelper::TryGetTarget(RewardTargetType::Shop).rect.Get(), &canvas);
  EXPECT_FALSE(RewardTargetHelper::TryGetTarget(RewardTargetType::X2Button).target);
}

TEST_F(Flights, CollectiblesFlyOnceSentAndTellTheFlowWhenNoneIsLeft) {
  int flowCalls = 0;
  EXPECT_FALSE(CollectibleHelper::CollectibleExists([&flowCalls] { ++flowCalls; }));

  // Registers only after the flight, the label and the counters are set, so that the helper gets a
  // finished collectible.
  const auto collectible = [this](Node& node, int amount) -> CurrencyCollectible& {
    auto& coins = node.Add<CurrencyCollectible>();
    coins.startDelay = 0.5f;
    coins.flight.GoingTo = target;
    coins.flight.SpawnInstance = true;
    coins.flight.count = 3;
    coins.flight.cooldown = 0.2f;
    coins.flight.MovementDuration = 1;
    coins.collectibleAmountText = AddText(node, "", {});
    coins.SetCollectibleAmount(amount);
    coins.onSingleComplete.Subscribe(kForever, [this] { ++landings; });
    coins.onSequenceComplete.Subscribe(kForever, [this] { ++completions; });
    CollectibleHelper::RegisterCollectible(coins);
    return coins;
  };
  CurrencyCollectible& kept = collectible(start, 5);
  Node& doomed = canvas.AddChild("Doomed").At(300, -600);
  const Handle<Text> doomedLabel = collectible(doomed, 0).collectibleAmountText;
  // The start delay of 0.5 s, two gaps of 0.2 s between three copies and 1 s of flight.
  EXPECT_FLOAT_EQ(kept.GetTotalTime(), 1.9f);
  EXPECT_TRUE(CollectibleHelper::CollectibleExists([&flowCalls] { ++flowCalls; }));
  EXPECT_FALSE(CollectibleHelper::CollectibleExists({})) << "sent off once";
  StepSeconds(0.4f);
  EXPECT_EQ(kept.collectibleAmountText->GetText(), "") << "not before its own delay";
  StepSeconds(0.6f);
  EXPECT_EQ(kept.collectibleAmountText->GetText(), "+5");
  EXPECT_EQ(doomedLabel->GetText(), "") << "no amount, no label";
  // Destroyed after 1 s, when its copies are under way but none has landed. Their landings must
  // not be counted, nor may they hold up the collectible that is left.
  doomed.Destroy();
  StepSeconds(2);
  EXPECT_EQ(landings, 3) << "only the one still there hears of its copies";
  EXPECT_EQ(completions, 1);

  CollectibleHelper::RegisterCollectible(kept);
  CollectibleHelper::UnregisterCollectible(kept);
  CollectibleHelper::UnregisterCollectible(kept);
  EXPECT_EQ(flowCalls, 2) << "every unregister on an empty list";
}

}  // namespace
}  // namespace belay
