/*
 * Plays a small level through the generator and checks how its ropes lie and when its climbers can
 * walk. OnEmptyBoard starts the game and swaps its scene for an empty board, where Generate builds
 * a level from data put in place of the level1 resource. Walk taps a climber and waits until it
 * rests. The order of walks matters, since each changes what is in the way of the next.
 */
#include "engine/core/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/board_views.h"
#include "gameplay/first_generation/level_generator.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using namespace gameplay;

// Climber 0 goes straight up to A, across the second segment of climber 3's way round two nuts to B. Climber 5 goes
// right to C, past the spot where climber 0 ends up.
LevelData Fixture() {
  // A path names its nuts by id and ends with its flag. C lies at 6.3 rather than 6, so climber 5
  // passes 0.3 above A, where climber 0 comes to rest.
  return {.nutDatas = {{4, {-6, 0}}, {9, {6, 0}}},
          .flagDatas = {{"A", {0, 6}}, {"B", {6, -6}}, {"C", {6, 6.3f}}},
          .climberDatas = {{0, {0, -6}, "A", 0}, {3, {-6, -6}, "4,9,B", 1}, {5, {-6, 6.3f}, "C", 2}},
          .moveLimit = 7};
}

class FirstGeneration : public testing::Test, public Scenario {
 protected:
  void OnEmptyBoard(const Script& script) {
    Launch([&](Driver& game) {
      game.UntilButton("Accept");
      game.Tap("Accept");
      game.UntilScene("Game");
      game.Wait(2);
      Scenes::Register("Fixture", AddBoard);
      Scenes::Load("Fixture");
      game.Step();
      Camera::Main().orthographicSize = 20;
      script(game);
    });
  }

  // Returns nothing if the generator rejects the data. Ropes are a separate step after generation.
  static std::optional<LevelGenerator::Level> Generate(const LevelData& data, bool isMirrored = false) {
    Resources::Override("Levels/level1", ToJson(data));
    auto level = LevelGenerator{isMirrored}.GenerateLevel();
    if (level) std::ranges::for_each(level->climbers, [](const auto& climber) { climber->GenerateRope(); });
    return level;
  }

  // Whether it announced that it would arrive, once it is at rest again.
  static bool Walk(Driver& game, Climber& climber) {
    // The handler stays subscribed after this call, so a climber's second walk also runs the
    // handler of its first; shared ownership keeps alive what that one writes to.
    const auto arrives = std::make_shared<std::optional<bool>>();
    climber.onClimberClicked.Subscribe(climber, [arrives](Climber&, bool will) { *arrives = will; });
    game.TapAt(driver::ToDriverPoint(Camera::Main().WorldToScreen().Point(climber.GetNode().GlobalPosition())));
    EXPECT_FALSE(InputControllerBase::Instance->IsInputEnabled());
    game.Until("the walk to end", [&] { return climber.canBeClicked; });
    return arrives->value();
  }

  static bool IsNear(Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }
  static bool IsAt(const Climber& climber, Vec2 point) { return IsNear(climber.GetNode().GlobalPosition(), point); }
};

// Mirroring negates x: nut 4 moves from (-6, 0) to (6, 0), and flag B from (6, -6) to (-6, -6).
// The four points are the start, one for each nut, and an end 0.9 short of the flag.
TEST_F(FirstGeneration, ARopeGoesRoundItsNutsAndStopsShortOfItsFlag) {
  OnEmptyBoard([](Driver&) {
    const auto level = Generate(Fixture(), true).value();
    EXPECT_EQ(level.levelBounds, (Rect{{-6, -6}, {6, 6.3f}}));
    EXPECT_EQ(level.moveLimit, 7);
    const Rope& rope = *level.climbers[1]->rope;
    EXPECT_EQ(rope.Order(), 294);
    ASSERT_EQ(rope.positionsCache.size(), 4u);
    EXPECT_TRUE(IsNear(rope.positionsCache[1], Vec2(6, 0) + Heading(45) * 0.3f));
    EXPECT_NEAR(glm::distance(Vec2(rope.positionsCache[3]), Vec2(-6, -6)), 0.9f, 0.001f);
  });
}

// The two ropes cross at (0, 0). The lower climber turns back until the upper one has left for its
// flag. When both walk home, the lower one last, the layers are swapped and it is the upper one
// that is blocked.
TEST_F(FirstGeneration, OnlyARopeDrawnAboveIsInTheWay) {
  OnEmptyBoard([](Driver& game) {
    const auto climbers = Generate(Fixture()).value().climbers;
    Climber& upper = *climbers[0];
    Climber& lower = *climbers[1];
    EXPECT_FALSE(Walk(game, lower));
    EXPECT_TRUE(IsAt(lower, {-6, -6}) && !lower.isAtFlag);
    EXPECT_TRUE(std::ranges::equal(lower.rope->lineRenderer->points, lower.rope->positionsCache, IsNear));
    EXPECT_TRUE(Scenes::Root().GetInChildren<RopeShake>());

    EXPECT_TRUE(Walk(game, upper));
    EXPECT_TRUE(Walk(game, lower));
    EXPECT_TRUE(IsAt(lower, {6, -6}) && lower.isAtFlag);

    // The last to walk back lies on top.
    EXPECT_TRUE(Walk(game, upper));
    EXPECT_TRUE(Walk(game, lower));
    EXPECT_EQ(lower.rope->Order(), upper.rope->Order() + 2);
    EXPECT_FALSE(Walk(game, upper));
  });
}

TEST_F(FirstGeneration, AnotherClimberIsInTheWayInBothDirections) {
  OnEmptyBoard([](Driver& game) {
    const auto climbers = Generate(Fixture()).value().climbers;
    Climber& blocker = *climbers[0];
    Climber& walker = *climbers[2];
    EXPECT_TRUE(Walk(game, blocker));
    EXPECT_FALSE(Walk(game, walker));

    // With the blocker home the walker reaches C; once the blocker is back at A, the walker is
    // held at its flag.
    EXPECT_TRUE(Walk(game, blocker));
    EXPECT_TRUE(Walk(game, walker));
    EXPECT_TRUE(Walk(game, blocker));
    EXPECT_FALSE(Walk(game, walker));
    EXPECT_TRUE(IsAt(walker, {6, 6.3f}) && walker.isAtFlag);
    EXPECT_FALSE(walker.rope->hook->visible);

    EXPECT_TRUE(Walk(game, blocker));
    EXPECT_TRUE(Walk(game, walker));
    EXPECT_TRUE(IsAt(walker, {-6, 6.3f}));
  });
}

TEST_F(FirstGeneration, AFaultyPathBuildsNothing) {
  allowErrors = true;
  OnEmptyBoard([](Driver&) {
    // An empty path, a nut id that is no number, a nut 8 that the fixture lacks, and a flag Z that
    // it lacks too.
    for (const char* path : {"", "4,x,B", "4,8,B", "4,9,Z"}) {
      LevelData data = Fixture();
      data.climberDatas[1].path = path;
      EXPECT_FALSE(Generate(data)) << path;
      EXPECT_THAT(Log::Errors().back(), testing::HasSubstr(fmt::format("\"{}\"", path)));
    }
    EXPECT_FALSE(Scenes::Root().GetInChildren<Flag>());
  });
}

}  // namespace
}  // namespace belay::test
