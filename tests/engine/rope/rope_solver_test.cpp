/*
 * Drives whole ropes through RopeRig and judges the outcome by crossings, lengths and picks rather
 * than by solver internals. Random boards are watched by a PassThroughDetector on every substep,
 * while hand-laid boards check stacking, hooking, picking and tearing. Ropes laid later come down
 * on top of earlier ones, so the order of Lay calls decides the expected results.
 */
#include <gmock/gmock.h>

#include "engine/rope/rope_rig.h"

namespace belay::test {
namespace {

// A NaN length compares false with the stretch limit in CarryAtRandom, so it would go unnoticed
// there.
bool IsFinite(const RopeRig& rig) {
  return std::ranges::all_of(rig.ropes, [&](RopeId rope) { return std::isfinite(rig.solver.Length(rope)); });
}

// Five boards of that many ropes with fifty drags each, a third of them one-frame flicks.
class RopeStress : public testing::TestWithParam<int> {};

TEST_P(RopeStress, NoRopePassesThroughAnother) {
  int framesToRest = 0;
  for (unsigned board = 0; board < 5; ++board) {
    // Seeds never overlap between rope counts: 4 ropes use 400 to 404, 12 use 1200 to 1204.
    RopeRig rig(100 * GetParam() + board);
    const PassThroughDetector detector(rig);
    rig.LayAtRandom(GetParam());
    for (int drag = 0; drag < 50; ++drag) rig.CarryAtRandom();

    EXPECT_EQ(detector.passThroughs, 0) << "board " << board;
    EXPECT_TRUE(IsFinite(rig));
    framesToRest += rig.Settle();
  }
  // Integer division lets the five boards total up to 304 frames.
  EXPECT_LE(framesToRest / 5, 60);
}

INSTANTIATE_TEST_SUITE_P(Ropes, RopeStress, testing::Values(4, 5, 6, 7, 8, 9, 10, 12));

// Proves that a count of zero in the stress test means something.
TEST(RopeSolver, TheDetectorFiresWithoutContacts) {
  RopeRig rig;
  const PassThroughDetector detector(rig);
  rig.LayAtRandom(6);
  rig.solver.SetContactsEnabled(false);
  for (int drag = 0; drag < 10; ++drag) rig.CarryAtRandom();

  EXPECT_GT(detector.passThroughs, 0);
}

TEST(RopeSolver, AnEndCarriedOverARopeLiesOnTopAndHooksItWhenItCameFromBeneath) {
  for (int frames : {1, 30}) {
    RopeRig rig;
    const RopeId lower = rig.Lay({0, 15}, {15, 15});
    const RopeId upper = rig.Lay({10, 5}, {10, 25});
    const RopeId beside = rig.Lay({20, 5}, {20, 25});

    rig.Carry(lower, RopeEnd::Last, {25, 15}, frames);
    rig.Settle();
    ASSERT_EQ(rig.Crossings(lower, beside).size(), 1u);
    EXPECT_TRUE(rig.Crossings(lower, beside)[0].firstOnTop);

    // The end goes back over both ropes, but the part near x = 10 still runs beneath upper, hence
    // two opposite crossings.
    rig.Carry(lower, RopeEnd::Last, {0, 20}, frames);
    rig.Settle();
    EXPECT_TRUE(rig.Crossings(lower, beside).empty());
    const std::vector<RopeCrossing> hook = rig.Crossings(lower, upper);
    ASSERT_EQ(hook.size(), 2u);
    EXPECT_NE(hook[0].firstOnTop, hook[1].firstOnTop);
    EXPECT_GT(DistanceToRope(rig.solver.Shape(upper), {10, 16}), 2) << "the hooked rope is dragged aside";
  }
}

TEST(RopeSolver, EqualCallsGiveEqualRopes) {
  RopeRig first(7), second(7);
  for (RopeRig* rig : {&first, &second}) {
    rig->LayAtRandom(8);
    for (int drag = 0; drag < 15; ++drag) rig->CarryAtRandom();
  }
  // Points must match exactly, without tolerance.
  for (RopeId rope : first.ropes) EXPECT_TRUE(std::ranges::equal(first.solver.Shape(rope), second.solver.Shape(rope)));
}

TEST(RopeSolver, PicksTheTopRopeForgivesANearMissAndTears) {
  RopeRig rig;
  const RopeId lower = rig.Lay({10, 0}, {10, 20});
  const RopeId upper = rig.Lay({0, 10}, {20, 10});
  rig.Settle();

  EXPECT_EQ(rig.solver.Raycast(rig.Crossings(lower, upper).at(0).point, 1)->rope, upper);
  // This is 1.2 from the line between the pegs and still hits; 3 away misses.
  EXPECT_EQ(rig.solver.Raycast({11.2f, 3}, 1)->rope, lower);
  EXPECT_FALSE(rig.solver.Raycast({13, 3}, 1));

  rig.solver.Tear(upper, 10);
  rig.solver.SetStretchingScale(upper, 0);
  rig.Run(60);
  // The pegs are 20 apart, so an untorn rope could not be this short.
  EXPECT_TRUE(rig.solver.Length(upper) < 8) << "both halves reel in";
}

}  // namespace
}  // namespace belay::test
