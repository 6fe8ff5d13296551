#include "driver/board.h"

#include <set>

#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/resources.h"
#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/view_list.h"
#include "framework/content/content_loader.h"
#include "framework/events/game_event_hub.h"
#include "framework/inventory/inventory_helper.h"
#include "gameplay/board/board_rules.h"
#include "gameplay/board/level_generator_v2.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_renderer.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/hud/ui_manager.h"
#include "gameplay/level_format/extensions.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "support/drawn_on_top.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

using namespace driver;
using namespace gameplay;

// Straight, and at that many diameters above the wall.
RopeElementData Rope(CellPair climber, CellPair flag, int layer, int lengthId = 0, bool isDouble = false) {
  RopeElementData rope{climber.Item1, climber.Item2, flag.Item1, flag.Item2, lengthId, {}, isDouble};
  const int count = RopeClassOf(lengthId).elementCount;
  for (int i = 0; i < count; ++i) {
    const Vec2 point = Lerp(CellOffset(climber), CellOffset(flag), static_cast<float>(i) / count);
    rope.particlePositionsData.push_back({point.x, point.y, RopeSolver::kRestingZ - 1.1f * layer});
  }
  return rope;
}

// Plays the script on that level, as one late enough to have both boosters.
void OnLevel(const LevelDataV2& level, const Scenario::Script& script, std::string tutorial = {}) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=8"};
  scenario.Launch([&](Driver& game) {
    const std::string text = ToJson(level);
    ContentLoader::UseCatalog("test", [=](const std::string& key) {
      return key.ends_with("level8.txt") ? text : ContentLoader::ReadBuiltIn(key);
    });
    if (!tutorial.empty()) Resources::Override("TutorialData/Level8", tutorial);
    EnterLevel(game);
    game.Wait(1);
    script(game);
  });
}

// On a 5 by 7 board of those ropes.
void OnBoard(std::vector<RopeElementData> ropes, const Scenario::Script& script, std::string tutorial = {},
             float levelTime = 60) {
  OnLevel({.ropeElementsDatas = ropes, .height = 7, .width = 5, .levelTime = levelTime}, script, tutorial);
}

// What the list draws last over that point, in the engine's pixels: the colour of a rope, or a figure on an end. The
// ropes' shadows fall on what lies beneath them.
std::string TopOfBoardAt(const DrawList& list, Vec2 at) {
  std::vector<std::pair<const Sprite*, std::string>> pictures;
  for (const RopeV2* rope : RopeCenter::instance->Ropes()) {
    pictures.emplace_back(rope->Texture(), EnumName(rope->materialType));
  }
  for (const Movable* end : Scenes::Root().GetAllInChildren<Movable>()) {
    for (const Image* image : end->GetNode().GetAllInChildren<Image>())
      pictures.emplace_back(image->GetSprite(), "figure");
  }
  return DrawnOnTopAt(list, at, pictures);
}

// In pixels from the top left.
// The same, at a point in the driver's window pixels from the top left.
std::string TopOfBoardAt(Vec2 point) {
  const std::optional<Vec2> at = Display::FromWindow({point.x, Display::WindowSize().y - point.y});
  return TopOfBoardAt(Renderer::BuildFrame(), at.value_or(Vec2(-1)));
}

void Drag(Driver& game, int end, CellPair to, int frames = 14) {
  CarryEnd(game, end, to, frames);
  game.Up();
  WaitForRopes(game);
}

TEST(Board, ADropMovesTheEndAndClearsWhatIsThenFreeButAFlagStaysPut) {
  OnBoard({Rope({4, 5}, {0, 5}, 1), Rope({2, 6}, {2, 0}, 0), Rope({4, 1}, {0, 1}, 1)}, [](Driver& game) {
    int moves = 0;
    GameEventHubHelper::Register(kForever, GameEventType::MoveSuccess, {.distribute = [&](Parameters&) { ++moves; }});

    Drag(game, 1, {3, 3});
    EXPECT_EQ(CellOfEnd(1), (CellPair{0, 5}));
    Drag(game, 0, {4, 5});
    EXPECT_EQ(moves, 0);

    Drag(game, 0, {4, 3}, 1);
    EXPECT_EQ(CellOfEnd(0), (CellPair{4, 3})) << "a flick is not undone";
    EXPECT_EQ(RopesLeft(), 3);
    Drag(game, 0, {0, 3});
    EXPECT_EQ(RopesLeft(), 2);
    EXPECT_EQ(moves, 2);
  });
}

TEST(Board, AFreeRopeWaitsForTheFirstDropAndATapIsADropIntoTheSameSlot) {
  OnBoard({Rope({0, 6}, {1, 6}, 0, 2), Rope({0, 0}, {4, 4}, 0), Rope({4, 0}, {0, 4}, 1)}, [](Driver& game) {
    game.Wait(5);
    EXPECT_EQ(RopesLeft(), 3) << "no check before the first drop";
    game.TapAt(EndPoint(2));
    WaitForRopes(game);
    EXPECT_EQ(CellOfEnd(2), (CellPair{0, 0}));
    EXPECT_FALSE(CellOfEnd(0));
    EXPECT_EQ(RopesLeft(), 2);
  });
}

TEST(Board, AnOverlongPullStopsAtTheRopesReachAndAHookedOneIsUndone) {
  OnBoard({Rope({2, 3}, {0, 3}, 0, 2), Rope({1, 6}, {1, 0}, 1), Rope({4, 0}, {3, 1}, 0, 2), Rope({3, 0}, {4, 1}, 1, 2)},
          [](Driver& game) {
            Drag(game, 4, {4, 6});
            EXPECT_LE(CellOfEnd(4).value_or(CellPair{}).Item2, 4);

            // The long rope goes round the short one's climber and hauls it far across the board.
            Drag(game, 0, {0, 5});
            CarryEnd(game, 2, {4, 6});
            game.Wait(1);
            game.Up();
            WaitForRopes(game);
            EXPECT_EQ(CellOfEnd(2), (CellPair{1, 6}));
            EXPECT_FALSE(RopeCenter::instance->IsAnyRopeOverStrainThreshold());

            game.Tap("Restart");
            EXPECT_EQ(Reported("level_fail", "move_1_10_sequence"), "4-4-0,0-2-3,2-1-6,")
                << "each from the cell it was lifted from, the refused one too";
          });
}

TEST(Board, AnotherRopeHauledTooFarUndoesTheDragOnceTheGraceIsOver) {
  // The long rope lies beneath the short one, so that carrying its climber across hooks it.
  OnBoard({Rope({0, 3}, {3, 3}, 1, 2), Rope({2, 5}, {2, 0}, 0)}, [](Driver& game) {
    const Vec2 home = EndPoint(2);
    CarryEnd(game, 2, {2, 1});
    EXPECT_GT(RopeCenter::instance->Ropes().front()->strain(), kStrainThresholdDragging);
    game.Wait(0.3f);
    EXPECT_GT(glm::distance(EndPoint(2), home), 300) << "held while the grace lasts";
    game.Wait(1);
    EXPECT_LT(glm::distance(EndPoint(2), home), 1) << "taken back with the finger still down";
    game.Up();
    WaitForRopes(game);
    EXPECT_EQ(CellOfEnd(2), (CellPair{2, 5}));
  });
}

TEST(Board, TwoEndsDroppedInQuickSuccessionNeverShareASlot) {
  OnBoard({Rope({3, 5}, {0, 1}, 1), Rope({1, 5}, {4, 1}, 0), Rope({0, 2}, {4, 2}, 2)}, [](Driver& game) {
    CarryEnd(game, 0, {2, 6});
    game.Up();
    CarryEnd(game, 2, {2, 6}, 1);
    game.Up();
    WaitForRopes(game);

    EXPECT_EQ(CellOfEnd(0), (CellPair{2, 6}));
    EXPECT_NE(CellOfEnd(2), (CellPair{2, 6}));
  });
}

TEST(Board, TheCutterTakesOneRopeAndNothingFromBehindAScreenOrOnItsWayOut) {
  OnBoard({Rope({4, 5}, {0, 5}, 1), Rope({2, 6}, {2, 0}, 0), Rope({4, 1}, {0, 1}, 1)}, [](Driver& game) {
    const auto cutters = [] { return InventoryHelper::GetInventoryItem(InventoryItemType::Booster1); };
    const int before = cutters();
    const Vec2 onTopRope = (SlotPoint({0, 5}) + SlotPoint({1, 5})) / 2.0f;

    game.Tap("RopeCutter");
    game.Wait(0.5f);
    game.TapAt(SlotPoint({0, 3}));
    game.Tap("Settings");
    game.Wait(0.5f);
    game.TapAt(onTopRope);
    EXPECT_EQ(cutters(), before);

    game.TapWhenReady("Close");
    game.Wait(0.5f);
    game.TapAt(onTopRope);
    game.TapAt(onTopRope);
    WaitForRopes(game);
    EXPECT_EQ(cutters(), before - 1);
    EXPECT_EQ(RopesLeft(), 2);
    EXPECT_FALSE(CellOfEnd(0));
  });
}

TEST(Board, TheTutorialLocksOtherEndsAndDropsAStepWhoseRopeHasGone) {
  const auto script = [](Driver& game) {
    Drag(game, 4, {4, 2});
    EXPECT_EQ(CellOfEnd(4), (CellPair{4, 1}));

    game.Tap("RopeCutter");
    game.Wait(0.5f);
    game.TapAt((SlotPoint({0, 5}) + SlotPoint({1, 5})) / 2.0f);
    WaitForRopes(game);
    Drag(game, 4, {4, 2});
    EXPECT_EQ(CellOfEnd(4), (CellPair{4, 2}));
  };
  OnBoard({Rope({4, 5}, {0, 5}, 1), Rope({2, 6}, {2, 0}, 0), Rope({4, 1}, {0, 1}, 1)}, script,
          R"({"items": [{"movableId": 99}, {"movableId": 0}]})");
}

TEST(Board, TheTutorialLeadsEndByEndAndLocksEveryEndWhileItPauses) {
  const auto script = [](Driver& game) {
    const auto handOf = [](int end) {
      for (TutorialStep* step : Scenes::Root().GetAllInChildren<TutorialStep>()) {
        if (step->GetMovable().movableId == end) return step;
      }
      throw std::logic_error("no hand");
    };
    EXPECT_TRUE(handOf(2)->GetNode().IsActive());
    EXPECT_FALSE(handOf(4)->GetNode().IsActive());
    Drag(game, 0, {4, 3});
    EXPECT_EQ(CellOfEnd(0), (CellPair{4, 5}));

    // Picking the end up passes the step; for its pause nothing can be picked up.
    CarryEnd(game, 2, {3, 6});
    game.Up();
    EXPECT_FALSE(handOf(2)->GetNode().IsActive());
    Drag(game, 4, {4, 2});
    EXPECT_EQ(CellOfEnd(2), (CellPair{3, 6}));
    EXPECT_EQ(CellOfEnd(4), (CellPair{4, 1}));

    game.Wait(2);
    TutorialStep& second = *handOf(4);
    EXPECT_TRUE(second.GetNode().IsActive());
    for (size_t i = 0; i < second.extraObjects.size(); ++i) EXPECT_EQ(second.extraObjects[i]->IsActive(), i == 1) << i;
    Drag(game, 0, {4, 3});
    EXPECT_EQ(CellOfEnd(0), (CellPair{4, 5}));
    Drag(game, 4, {4, 2});
    EXPECT_EQ(CellOfEnd(4), (CellPair{4, 2}));

    game.Wait(1);
    Drag(game, 0, {4, 3});
    EXPECT_EQ(CellOfEnd(0), (CellPair{4, 3}));
  };
  OnBoard(
      {Rope({4, 5}, {0, 5}, 1), Rope({2, 6}, {2, 0}, 0), Rope({4, 1}, {0, 1}, 1)}, script,
      R"({"items": [{"movableId": 2, "advanceDelay": 1.5}, {"movableId": 4, "advanceDelay": 0.5, "extraObjectIndex": 1}]})");
}

TEST(Board, ARopeThatLiesAcrossAnEndIsDrawnOverItsFigure) {
  // The red rope stands upright; blue lies over its climber and green, held taut across, over its flag.
  std::vector<RopeElementData> ropes = {Rope({2, 5}, {2, 1}, 0), Rope({0, 5}, {4, 5}, 1), Rope({1, 0}, {3, 2}, 1, 2)};
  ropes[1].materialType = MaterialType::Blue;
  ropes[2].materialType = MaterialType::Green;
  OnBoard(ropes, [](Driver& game) {
    game.Wait(1);
    EXPECT_EQ(TopOfBoardAt(EndPoint(0)), "Blue");
    EXPECT_EQ(TopOfBoardAt(EndPoint(1)), "Green");
    EXPECT_EQ(TopOfBoardAt(EndPoint(2)), "figure") << "a rope runs beneath its own climber";
    EXPECT_EQ(TopOfBoardAt((EndPoint(0) + EndPoint(1)) / 2.0f), "Red");

    // Lifted, the climber comes out from under the rope.
    game.Down(EndPoint(0));
    game.Wait(0.3f);
    EXPECT_EQ(TopOfBoardAt(EndPoint(0)), "figure");
  });
}

// The rope over a crossing casts its shadow on the rope beneath: that one's own picture is drawn again, darkened, there
// and nowhere else.
TEST(Board, ARopeOverACrossingDarkensTheRopeBeneathBesideItAndNowhereElse) {
  // Blue lies across red, a layer above it.
  std::vector<RopeElementData> ropes = {Rope({0, 3}, {4, 3}, 0), Rope({2, 6}, {2, 0}, 1)};
  ropes[1].materialType = MaterialType::Blue;
  OnBoard(ropes, [](Driver& game) {
    game.Wait(1);
    const DrawList& list = Renderer::BuildFrame();
    const Affine toPixels = Camera::Main().WorldToScreen() * RopeCenter::instance->GetNode().LocalToGlobal();
    const float pixelsPerUnit = std::sqrt(std::abs(toPixels.Determinant()));
    const Vec2 crossing = toPixels.Point(CellOffset({2, 3}));
    const auto isOf = [&](const DrawList::Vertex& vertex, const RopeV2& rope) {
      const Sprite& sprite = *rope.Texture();
      const Rect uv{glm::min(sprite.uv.min, sprite.uv.max), glm::max(sprite.uv.min, sprite.uv.max)};
      return list.Pages()[vertex.page] == sprite.page && uv.Grown(Vec2(1e-4f)).Contains(vertex.uv);
    };
    const RopeV2& beneath = *RopeCenter::instance->Ropes()[0];
    const RopeV2& over = *RopeCenter::instance->Ropes()[1];
    int darkened = 0;
    for (const DrawList::Vertex& vertex : list.Vertices()) {
      // A rope's own picture is drawn white, but for the tint of its strain, which darkens no colour before another.
      const bool isDark = vertex.color[0] < vertex.color[2] && vertex.color[3] > 0;
      if (!isDark) continue;
      EXPECT_FALSE(isOf(vertex, over)) << "the rope on top is darkened";
      if (!isOf(vertex, beneath)) continue;
      ++darkened;
      EXPECT_LT(glm::distance(vertex.position, crossing), 2.5f * pixelsPerUnit) << "darkened away from the crossing";
    }
    EXPECT_GT(darkened, 4);
  });
}

// Where ropes hook one another, their particles turn sharply.
class HookedLevels : public testing::TestWithParam<int> {};

TEST_P(HookedLevels, DrawTheirRopesAsSmoothCurvesThatStayStillAtRest) {
  LevelScenario(GetParam()).LaunchIntoLevel([](Driver& game) {
    game.Wait(1);
    const RopeRenderer& renderer = *RopeCenter::instance->GetNode().Get<RopeRenderer>();
    Renderer::BuildFrame();
    const auto drawn = renderer.Stretches();
    ASSERT_FALSE(drawn.empty());
    // Most of the outline of the rope, within its halo.
    const float halfWidth = 0.5f;
    for (const auto& strand : drawn) {
      for (size_t i = 1; i < strand.size(); ++i) {
        const Vec2 in = Vec2(strand[i - 1].to - strand[i - 1].from);
        const Vec2 out = Vec2(strand[i].to - strand[i].from);
        const float turn = std::acos(std::clamp(glm::dot(in, out) / glm::length(in) / glm::length(out), -1.0f, 1.0f));
        EXPECT_LT(turn, 0.15f) << "a corner at " << strand[i].from.x << "," << strand[i].from.y;
        EXPECT_GE(std::min(strand[i].reach.x, strand[i].reach.y), halfWidth) << "the inside of a bend folds";
      }
    }
    game.Wait(1);
    Renderer::BuildFrame();
    const auto later = renderer.Stretches();
    ASSERT_EQ(later.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
      ASSERT_EQ(later[i].size(), drawn[i].size());
      for (size_t j = 0; j < drawn[i].size(); ++j) EXPECT_EQ(later[i][j].from, drawn[i][j].from);
    }
  });
}

// Of the triangles that the list draws, in its order, those that reach into that box, in pixels.
std::vector<uint32_t> TrianglesWithin(const DrawList& list, const Rect& box) {
  std::vector<uint32_t> found;
  const auto& indices = list.Indices();
  for (uint32_t i = 0; i + 3 <= indices.size(); i += 3) {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int corner = 0; corner < 3; ++corner) {
      const Vec2 at = list.Vertices()[indices[i + corner]].position;
      bounds = {glm::min(bounds.min, at), glm::max(bounds.max, at)};
    }
    if (bounds.Touches(box)) found.push_back(i);
  }
  return found;
}

// Of what those triangles of the list draw over that point, the rope on top, seen through halos and through the shadows
// cast on it, and whether its face or its outline shows there; nothing where no rope is drawn. A rope's picture has its
// outline from that share of its half height to the next, about its middle, and its halo beyond.
std::optional<std::pair<const RopeV2*, bool>> RopeFaceAt(const DrawList& list, std::span<const uint32_t> triangles,
                                                         Vec2 at) {
  constexpr float kOutlineFrom = 27.0f / 56;
  constexpr float kHaloFrom = 36.0f / 56;
  const auto& corners = list.Vertices();
  const auto side = [&](uint32_t a, uint32_t b) {
    const Vec2 edge = corners[b].position - corners[a].position;
    const Vec2 to = at - corners[a].position;
    return edge.x * to.y - edge.y * to.x;
  };
  for (auto first = triangles.rbegin(); first != triangles.rend(); ++first) {
    const uint32_t* triangle = &list.Indices()[*first];
    const float sides[] = {side(triangle[1], triangle[2]), side(triangle[2], triangle[0]),
                           side(triangle[0], triangle[1])};
    const float area = sides[0] + sides[1] + sides[2];
    if (std::abs(area) < 1e-9f || std::ranges::any_of(sides, [&](float s) { return s * area < 0; })) continue;
    // A piece darkened by the shadow of a rope over it is drawn again over itself, tinted, and hides nothing.
    if (corners[triangle[0]].color[0] < corners[triangle[0]].color[2]) continue;
    const Vec2 uv =
        (sides[0] * corners[triangle[0]].uv + sides[1] * corners[triangle[1]].uv + sides[2] * corners[triangle[2]].uv) /
        area;
    for (const RopeV2* rope : RopeCenter::instance->Ropes()) {
      const Sprite& sprite = *rope->Texture();
      const Rect box{glm::min(sprite.uv.min, sprite.uv.max), glm::max(sprite.uv.min, sprite.uv.max)};
      if (list.Pages()[corners[triangle[0]].page] != sprite.page || !box.Grown(Vec2(1e-4f)).Contains(uv)) continue;
      const float across = std::abs(2 * (uv.y - box.min.y) / (box.max.y - box.min.y) - 1);
      if (across < kHaloFrom) return std::pair(rope, across < kOutlineFrom);
    }
  }
  return std::nullopt;
}

// Between the two crossings of a hook the rope on top changes, and there the face of one never meets the face of the
// other: wherever they meet, an outline lies between them.
TEST_P(HookedLevels, ShowAnOutlineWhereverTwoRopesMeetAtTheTipOfAHook) {
  LevelScenario(GetParam()).LaunchIntoLevel([](Driver& game) {
    game.Wait(1);
    const RopeCenter& ropes = *RopeCenter::instance;
    const DrawList& list = Renderer::BuildFrame();
    const auto strands = ropes.GetNode().Get<RopeRenderer>()->Stretches();
    const Affine toPixels = Camera::Main().WorldToScreen() * ropes.GetNode().LocalToGlobal();
    // Finer than an outline is wide.
    constexpr float kStep = 0.02f;
    int hooks = 0;
    for (size_t i = 0; i < strands.size(); ++i) {
      for (size_t j = i + 1; j < strands.size(); ++j) {
        const std::vector<Vec2> crossings = DrawnCrossings(strands[i], strands[j]);
        if (crossings.size() != 2 || glm::distance(crossings[0], crossings[1]) > 3) continue;
        ++hooks;
        const Rect box =
            Rect{glm::min(crossings[0], crossings[1]), glm::max(crossings[0], crossings[1])}.Grown(Vec2(1));
        const Vec2 corners[] = {toPixels.Point(box.min), toPixels.Point(box.max)};
        const std::vector<uint32_t> triangles =
            TrianglesWithin(list, {glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])});
        const auto faceAt = [&](Vec2 point) { return RopeFaceAt(list, triangles, toPixels.Point(point)); };
        int seams = 0;
        for (float y = box.min.y; y < box.max.y; y += kStep) {
          for (float x = box.min.x; x < box.max.x; x += kStep) {
            const auto here = faceAt({x, y});
            if (!here || !here->second) continue;
            for (const Vec2 next : {Vec2(x + kStep, y), Vec2(x, y + kStep)}) {
              const auto there = faceAt(next);
              if (there && there->second && there->first != here->first) ++seams;
            }
          }
        }
        EXPECT_EQ(seams, 0) << EnumName(ropes.Ropes()[i]->materialType) << " and "
                            << EnumName(ropes.Ropes()[j]->materialType) << " near " << crossings[0].x << ","
                            << crossings[0].y;
      }
    }
    EXPECT_GT(hooks, 0);
  });
}

INSTANTIATE_TEST_SUITE_P(Board, HookedLevels, testing::Values(9, 10));

using Strand = std::vector<RopeRenderer::Stretch>;

// Whether the list draws that corner of a rope's picture or of a rope's shadow.
bool IsOfARope(const DrawList& list, uint32_t corner) {
  std::vector<const Sprite*> pictures = {LoadSprite("board/rope_shadow")};
  for (const RopeV2* rope : RopeCenter::instance->Ropes()) pictures.push_back(rope->Texture());
  const auto& vertex = list.Vertices()[corner];
  return std::ranges::any_of(pictures, [&](const Sprite* sprite) {
    const Rect uv{glm::min(sprite->uv.min, sprite->uv.max), glm::max(sprite->uv.min, sprite->uv.max)};
    return list.Pages()[vertex.page] == sprite->page && uv.Grown(Vec2(1e-4f)).Contains(vertex.uv);
  });
}

float DistanceToStrand(const Strand& strand, Vec2 point) {
  float nearest = INFINITY;
  for (const auto& stretch : strand) {
    nearest = std::min(nearest, glm::distance(point, Lerp(Vec2(stretch.from), Vec2(stretch.to),
                                                          NearestFraction(stretch.from, stretch.to, point))));
  }
  return nearest;
}

// What is drawn topmost, other than a figure, over the whole place round that crossing where both ropes are drawn: the
// points within both outlines that join up with it, as far as halfway to any other crossing of the two.
std::set<std::string> TopsAcrossCrossing(const DrawList& list, const Affine& toPixels, Vec2 crossing,
                                         std::span<const Vec2> crossings, const Strand& first, const Strand& second) {
  // Inside the outline, with room for the curve between its points.
  constexpr float kInside = 0.45f;
  constexpr float kStep = 0.1f;
  constexpr int kSide = 30;
  const auto near = [&](const Strand& strand) {
    Strand nearby;
    for (const auto& stretch : strand) {
      if (glm::distance(Vec2(stretch.from), crossing) < kSide * kStep + 1) nearby.push_back(stretch);
    }
    return nearby;
  };
  const Strand nearFirst = near(first);
  const Strand nearSecond = near(second);
  const auto pointAt = [&](int x, int y) { return crossing + kStep * Vec2(x, y); };
  const auto within = [&](int x, int y) {
    const Vec2 point = pointAt(x, y);
    return DistanceToStrand(nearFirst, point) < kInside && DistanceToStrand(nearSecond, point) < kInside &&
           std::ranges::none_of(
               crossings, [&](Vec2 other) { return glm::distance(point, other) < glm::distance(point, crossing); });
  };
  std::set<std::pair<int, int>> seen{{0, 0}};
  std::vector<std::pair<int, int>> open{{0, 0}};
  std::set<std::string> tops;
  while (!open.empty()) {
    const auto [x, y] = open.back();
    open.pop_back();
    const std::string top = TopOfBoardAt(list, toPixels.Point(pointAt(x, y)));
    if (top != "figure") tops.insert(top);
    for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
      const std::pair next(x + dx, y + dy);
      if (std::abs(next.first) <= kSide && std::abs(next.second) <= kSide && !seen.contains(next) &&
          within(next.first, next.second)) {
        seen.insert(next);
        open.push_back(next);
      }
    }
  }
  return tops;
}

// Levels 9 and 10 hold ropes hooked round one another at nearly the same height; 30 and 60 many plain crossings.
class CrossedLevels : public testing::TestWithParam<int> {};

TEST_P(CrossedLevels, ShowOneRopeWhollyOnTopAcrossEachCrossing) {
  LevelScenario(GetParam()).LaunchIntoLevel([](Driver& game) {
    game.Wait(1);
    const RopeCenter& ropes = *RopeCenter::instance;
    const DrawList& list = Renderer::BuildFrame();
    // At rest no rope is torn, so each strand is one rope.
    const auto strands = ropes.GetNode().Get<RopeRenderer>()->Stretches();
    ASSERT_EQ(strands.size(), ropes.Ropes().size());
    const Affine toPixels = Camera::Main().WorldToScreen() * ropes.GetNode().LocalToGlobal();

    int crossings = 0;
    for (size_t i = 0; i < strands.size(); ++i) {
      for (size_t j = i + 1; j < strands.size(); ++j) {
        const std::string names[] = {EnumName(ropes.Ropes()[i]->materialType),
                                     EnumName(ropes.Ropes()[j]->materialType)};
        const std::vector<Vec2> points = DrawnCrossings(strands[i], strands[j]);
        for (const Vec2 point : points) {
          ++crossings;
          const std::set<std::string> tops = TopsAcrossCrossing(list, toPixels, point, points, strands[i], strands[j]);
          EXPECT_EQ(tops.size(), 1u) << names[0] << " and " << names[1] << " at " << point.x << "," << point.y << ": "
                                     << fmt::format("{}", fmt::join(tops, ", "));
          for (const std::string& top : tops) {
            EXPECT_TRUE(top == names[0] || top == names[1]) << top << " at " << point.x << "," << point.y;
          }
        }
      }
    }
    EXPECT_GT(crossings, 3);

    // A still board is drawn the same, frame after frame, however near the heights at a crossing.
    const auto drawn = [&] {
      std::vector<Vec2> corners;
      for (uint32_t i = 0; i < list.Vertices().size(); ++i) {
        if (IsOfARope(list, i)) corners.push_back(list.Vertices()[i].position);
      }
      return corners;
    };
    const std::vector<Vec2> before = drawn();
    for (int frame = 0; frame < 3; ++frame) {
      game.Wait(0.2f);
      Renderer::BuildFrame();
      EXPECT_EQ(drawn(), before);
    }
  });
}

// What the renderer draws of the ropes, over the board and over every figure.
// Seen as the board is, or through that clip.
DrawList RopesDrawnBy(RopeRenderer& renderer, std::optional<Rect> clip = {}) {
  std::vector<NodeView> views;
  CollectViews(views);
  NodeView view = *std::ranges::find(views, &RopeCenter::instance->GetNode(), &NodeView::node);
  if (clip) view.clip = *clip;
  DrawList list;
  renderer.Draw(list, view);
  for (const RopeV2* rope : RopeCenter::instance->Ropes()) {
    for (RopeEnd end : {RopeEnd::First, RopeEnd::Last}) renderer.DrawAcross(rope->End(end), list);
  }
  return list;
}

// Each corner the same, in the same place, of the same picture and colour.
void ExpectTheSame(const DrawList& drawn, const DrawList& afresh, std::string_view when) {
  const std::vector<DrawList::Vertex>& corners = drawn.Vertices();
  const std::vector<DrawList::Vertex>& expected = afresh.Vertices();
  ASSERT_EQ(corners.size(), expected.size()) << when;
  ASSERT_EQ(drawn.Indices(), afresh.Indices()) << when;
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(corners[i].position, expected[i].position) << when << ", corner " << i;
    ASSERT_EQ(corners[i].uv, expected[i].uv) << when << ", corner " << i;
    ASSERT_EQ(corners[i].color, expected[i].color) << when << ", corner " << i;
  }
}

// What the renderer keeps from frame to frame, a picture held still or a layering of ropes unmoved, draws what drawing
// afresh draws, on every frame of a carry, its drop and a rope cut; the ropes' own renderer, which may show a moving
// rope up to half a pixel from where it is, draws so too once the board has settled.
TEST(Board, ABoardIsDrawnOnEveryFrameOfACarryAndATearAsOneDrawnAfresh) {
  LevelScenario(60).LaunchIntoLevel([](Driver& game) {
    game.Wait(1);
    Renderer::BuildFrame();
    RopeCenter& ropes = *RopeCenter::instance;
    auto& exact = Scenes::Root().AddChild("ExactRopes").Add<RopeRenderer>(ropes, 0.0f);
    int frames = 0;
    const auto nextFrame = [&](std::string_view when) {
      Renderer::BuildFrame();
      Node& node = Scenes::Root().AddChild("FreshRopes");
      const DrawList afresh = RopesDrawnBy(node.Add<RopeRenderer>(ropes, 0.0f));
      node.Destroy();
      ExpectTheSame(RopesDrawnBy(exact), afresh, fmt::format("{}, frame {}", when, ++frames));
    };
    // The level's first move, over several ropes.
    const Vec2 grip = EndPoint(2);
    const Vec2 drop = SlotPoint({5, 1});
    game.Down(grip);
    for (int frame = 1; frame <= 40; ++frame) {
      game.Move(Lerp(grip, drop, static_cast<float>(frame) / 40));
      nextFrame("carried");
    }
    game.Up();
    for (int frame = 0; frame < 30; ++frame) {
      game.Wait(1 / 60.0f);
      nextFrame("dropped");
    }
    const size_t before = ropes.Ropes().size();
    game.Tap("RopeCutter");
    game.Wait(0.5f);
    game.TapAt(*RopePoint());
    bool isTorn = false;
    for (int frame = 0; frame < 600 && (!ropes.solver.IsAsleep() || ropes.Ropes().size() == before); ++frame) {
      game.Wait(1 / 60.0f);
      isTorn = isTorn || std::ranges::any_of(ropes.Ropes(), [&](const RopeV2* rope) {
                 return ropes.solver.TornElement(rope->SimRope()).has_value();
               });
      nextFrame(isTorn ? "torn" : "cut");
    }
    EXPECT_TRUE(isTorn);
    ASSERT_TRUE(ropes.solver.IsAsleep());
    EXPECT_LT(ropes.Ropes().size(), before);

    Node& node = Scenes::Root().AddChild("FreshRopes");
    const DrawList afresh = RopesDrawnBy(node.Add<RopeRenderer>(ropes));
    ASSERT_GT(afresh.Vertices().size(), 1000u);
    ExpectTheSame(RopesDrawnBy(*ropes.GetNode().Get<RopeRenderer>()), afresh, "settled");
  });
}

// What a settled board gave the draw list is given again only while it is seen as it was.
TEST(Board, ASettledBoardSeenOtherwiseIsDrawnAsOneDrawnAfresh) {
  LevelScenario(60).LaunchIntoLevel([](Driver& game) {
    for (int frame = 0; frame < 600 && !RopeCenter::instance->solver.IsAsleep(); ++frame) game.Wait(1 / 60.0f);
    ASSERT_TRUE(RopeCenter::instance->solver.IsAsleep());
    auto& kept = *RopeCenter::instance->GetNode().Get<RopeRenderer>();
    const std::vector<DrawList::Vertex> before = RopesDrawnBy(kept).Vertices();
    // Half faded, as while a screen opens over the level.
    RopeCenter::instance->GetNode().alpha = 0.5f;
    auto& fresh = Scenes::Root().AddChild("FreshRopes").Add<RopeRenderer>(*RopeCenter::instance);
    const std::vector<DrawList::Vertex> once = RopesDrawnBy(fresh).Vertices();
    const std::vector<DrawList::Vertex> again = RopesDrawnBy(kept).Vertices();
    ASSERT_EQ(again.size(), once.size());
    ASSERT_NE(once.front().color, before.front().color);
    for (size_t i = 0; i < once.size(); ++i) ASSERT_EQ(again[i].color, once[i].color) << "corner " << i;
  });
}

// Where the clip cuts through a rope's picture, the picture goes to the draw list piece by piece as the clip cuts each;
// what is seen of it is what is seen of it whole.
TEST(Board, ABoardCutByTheClipShowsWhereItIsSeenWhatItShowsWhole) {
  LevelScenario(60).LaunchIntoLevel([](Driver& game) {
    for (int frame = 0; frame < 600 && !RopeCenter::instance->solver.IsAsleep(); ++frame) game.Wait(1 / 60.0f);
    auto& renderer = *RopeCenter::instance->GetNode().Get<RopeRenderer>();
    const DrawList whole = RopesDrawnBy(renderer);
    Rect drawn{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const DrawList::Vertex& vertex : whole.Vertices()) {
      drawn = {glm::min(drawn.min, vertex.position), glm::max(drawn.max, vertex.position)};
    }
    const Rect clip{drawn.min, {(drawn.min.x + drawn.max.x) / 2, drawn.max.y}};
    const DrawList cut = RopesDrawnBy(renderer, clip);
    ASSERT_NE(cut.Vertices().size(), whole.Vertices().size());
    for (const DrawList::Vertex& vertex : cut.Vertices())
      ASSERT_TRUE(clip.Grown(Vec2(0.01f)).Contains(vertex.position));
    int ropes = 0;
    for (float x = 0.02f; x < 1; x += 0.04f) {
      for (float y = 0.02f; y < 1; y += 0.04f) {
        const Vec2 at = clip.At({x, y});
        const std::string top = TopOfBoardAt(whole, at);
        EXPECT_EQ(TopOfBoardAt(cut, at), top) << "at " << at.x << "," << at.y;
        ropes += top != "nothing";
      }
    }
    EXPECT_GT(ropes, 100);
  });
}

// A piece folded over itself shows its halo or its shadow twice, as dark specks.
TEST_P(CrossedLevels, DrawNoPieceOfARopeOrOfItsShadowFoldedOverItself) {
  LevelScenario(GetParam()).LaunchIntoLevel([](Driver& game) {
    game.Wait(1);
    const DrawList& list = Renderer::BuildFrame();
    const auto& corners = list.Vertices();
    const auto& indices = list.Indices();
    const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
      const Vec2 ab = corners[b].position - corners[a].position;
      const Vec2 ac = corners[c].position - corners[a].position;
      return ab.x * ac.y - ab.y * ac.x;
    };
    int pieces = 0;
    // Each piece is two triangles on its four corners, the second from the first's second corner to its third.
    for (size_t i = 0; i + 6 <= indices.size(); i += 3) {
      const uint32_t* two = &indices[i];
      const auto at = [&](int corner) { return corners[two[corner]].position; };
      if (at(3) != at(1) || at(5) != at(2) || !IsOfARope(list, two[0])) continue;
      ++pieces;
      EXPECT_GT(turn(two[0], two[1], two[2]) * turn(two[3], two[4], two[5]), 0)
          << "folded at " << at(0).x << "," << at(0).y;
      i += 3;
    }
    EXPECT_GT(pieces, 100);
  });
}

INSTANTIATE_TEST_SUITE_P(Board, CrossedLevels, testing::Values(9, 10, 30, 60));

// The tutorial's hand and the dots of the way it shows are drawn over the figures on the ends, wherever both are drawn.
TEST(Board, TheTutorialIsDrawnOverTheFiguresOnTheEnds) {
  LevelScenario(1).LaunchIntoLevel([](Driver& game) {
    std::vector<std::pair<const Sprite*, std::string>> figures;
    std::vector<Vec2> ends;
    for (const Movable* end : Scenes::Root().GetAllInChildren<Movable>()) {
      for (const Image* image : end->GetNode().GetAllInChildren<Image>())
        figures.emplace_back(image->GetSprite(), "figure");
      ends.push_back(Camera::Main().WorldToScreen().Point(end->GetNode().GlobalPosition()));
    }
    std::vector<std::pair<const Sprite*, std::string>> tutorial;
    for (const TutorialStep* step : Scenes::Root().GetAllInChildren<TutorialStep>()) {
      for (const Image* image : step->GetNode().GetAllInChildren<Image>())
        tutorial.emplace_back(image->GetSprite(), "tutorial");
    }
    ASSERT_FALSE(tutorial.empty());
    std::vector<std::pair<const Sprite*, std::string>> both = tutorial;
    both.insert(both.end(), figures.begin(), figures.end());
    int shared = 0;
    for (float seconds = 0; seconds < 2; seconds += 0.25f) {
      game.Wait(0.25f);
      const DrawList& frame = Renderer::BuildFrame();
      for (const Vec2 end : ends) {
        for (float x = -60; x <= 60; x += 6) {
          for (float y = -80; y <= 60; y += 6) {
            const Vec2 at = end + Vec2(x, y);
            if (DrawnOnTopAt(frame, at, tutorial) == "nothing" || DrawnOnTopAt(frame, at, figures) == "nothing")
              continue;
            ++shared;
            EXPECT_EQ(DrawnOnTopAt(frame, at, both), "tutorial") << "at " << at.x << "," << at.y;
          }
        }
      }
    }
    EXPECT_GT(shared, 0);
  });
}

// The first level with a rope to lay over a climber and the first with a climber at both ends explain it on the board.
TEST(Board, TheFirstLevelsOfANewIdeaShowTheWayWithWordsAndStillGetSolved) {
  const auto captioned = [](std::string_view words) {
    const std::vector<std::string> texts = VisibleTexts();
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(words) != std::string::npos; });
  };
  for (const auto& [level, led, untouched, words] :
       {std::tuple(5, 0, 8, "over a climber"), std::tuple(6, 2, 0, "both ends")}) {
    SCOPED_TRACE(level);
    LevelScenario(level).LaunchIntoLevel([&](Driver& game) {
      game.Wait(1);
      if (level == 6) {
        EXPECT_FALSE(captioned(words)) << "not before its step";
        Drag(game, 0, {2, 5});
        game.Wait(1);
      }
      EXPECT_TRUE(captioned(words));
      const std::optional<CellPair> home = CellOfEnd(untouched);
      if (home) Drag(game, untouched, {home->Item1, home->Item2 == 0 ? 1 : home->Item2 - 1});
      EXPECT_EQ(CellOfEnd(untouched), home) << "only the end the hand is on can be picked up";

      CarryEnd(game, led, *CellOfEnd(led));
      EXPECT_FALSE(captioned(words)) << "gone once the step is passed";
      game.Up();
      WaitForRopes(game);
    });
  }
}

TEST(Board, ALevelWithoutATimeLimitShowsNoCountdownAndIsNeverLostOnTime) {
  const auto script = [](Driver& game) {
    EXPECT_FALSE(UIManager::instance()->hudWithTime->IsActive());
    EXPECT_TRUE(UIManager::instance()->hudWithoutTime->IsActive());
    EXPECT_TRUE(ShowsText("Level 8"));
    EXPECT_FALSE(ShowsText("00:00"));
    Drag(game, 0, {4, 3});
    game.Wait(5);
    EXPECT_FALSE(GameController::instance()->isGameOver);
  };
  OnBoard({Rope({4, 5}, {0, 5}, 1), Rope({2, 6}, {2, 0}, 0), Rope({4, 1}, {0, 1}, 1)}, script, {}, 0);
}

TEST(Board, TheBoardStandsAsItsFileLaysItOut) {
  // The last column and one middle cell do not exist.
  LevelDataV2 level{
      .ropeElementsDatas = {Rope({0, 0}, {2, 0}, 0, 2), Rope({0, 2}, {3, 2}, 0, 1, true), Rope({5, 1}, {7, 1}, 0, 2)},
      .height = 3,
      .width = 9,
      .levelTime = 60};
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 3; ++y) {
      if (CellPair{x, y} != CellPair{4, 1}) level.validCells.push_back({x, y});
    }
  }
  OnLevel(level, [](Driver&) {
    std::vector<CellPair> invalid;
    std::vector<CellPair> hidden;
    for (ClimberSlot* slot : Scenes::Root().GetAllInChildren<ClimberSlot>()) {
      const CellPair cell{slot->xCoord, slot->yCoord};
      if (!slot->isValid) invalid.push_back(cell);
      if (!slot->GetNode().IsActive()) hidden.push_back(cell);
    }
    EXPECT_EQ(Scenes::Root().GetAllInChildren<ClimberSlot>().size(), 27);
    const std::vector<CellPair> missing = {{4, 1}, {8, 0}, {8, 1}, {8, 2}};
    EXPECT_THAT(invalid, testing::UnorderedElementsAreArray(missing));
    // A single rope's flag hides its slot, which stays valid.
    EXPECT_THAT(hidden, testing::IsSupersetOf(missing));
    EXPECT_THAT(hidden, testing::IsSupersetOf({CellPair{2, 0}, CellPair{7, 1}}));
    EXPECT_EQ(hidden.size(), 6);

    // Each rope takes two ids, its climber's first; only a double climber's far end can be dragged.
    std::map<int, std::pair<CellPair, bool>> ends;
    for (Movable* end : Scenes::Root().GetAllInChildren<Movable>()) {
      ends[end->movableId] = {*CellOfEnd(end->movableId), end->CanBePickedUp()};
    }
    const std::map<int, std::pair<CellPair, bool>> expected = {{0, {{0, 0}, true}}, {1, {{2, 0}, false}},
                                                               {2, {{0, 2}, true}}, {3, {{3, 2}, true}},
                                                               {4, {{5, 1}, true}}, {5, {{7, 1}, false}}};
    EXPECT_EQ(ends, expected);

    // The camera frames the existing cells, 35 units across, on a screen 540 by 1170.
    const Vec2 origin = Scenes::FindByTag(kGridStartTag)->GlobalPosition();
    EXPECT_NEAR(Camera::Main().position.x, origin.x + 17.5f, 0.01f);
    EXPECT_NEAR(Camera::Main().orthographicSize, 7 + 35 * (1170.0f / 540) / 2, 0.01f);
  });
}

TEST(LevelFormat, AbsentCellsOrPlaceMeanEveryCellAtTheOriginAndStrangeKeysAreIgnored) {
  const std::string rope = ToJson(Rope({0, 0}, {2, 2}, 0));
  for (const char* cells : {R"("validCells": null,)", R"("validCells": [],)", ""}) {
    SCOPED_TRACE(cells);
    const std::string text = fmt::format(
        R"({{"width": 3, "height": 3, {} "environmentPd": null, "environmentIndex": 4, "tiles": null,
            "custom_level_properties": null, "futureKey": [1, {{}}], "ropeElementsDatas": [{}]}})",
        cells, rope);
    const std::optional<LevelDataV2> level = ReadLevel(text, "sparse");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->HasCell({2, 1}));
    EXPECT_EQ(level->enviromentIndex, 0);
    EXPECT_FALSE(level->environmentPd);
    EXPECT_EQ(level->levelTime, 0);
  }
}

TEST(LevelFormat, AFileThatCannotBeBuiltIsRefusedWithItsFault) {
  const LevelDataV2 sound{.ropeElementsDatas = {Rope({0, 0}, {2, 2}, 0)}, .height = 3, .width = 3};
  // A time of 0 or less is no limit.
  for (const float time : {-5.f, 0.f, 3600.f}) {
    LevelDataV2 timed = sound;
    timed.levelTime = time;
    EXPECT_TRUE(ReadLevel(ToJson(timed), "sound")) << time;
  }

  const std::pair<void (*)(LevelDataV2&), const char*> cases[] = {
      {[](LevelDataV2& level) { level.width = 2; }, "missing cell 2,2"},
      {[](LevelDataV2& level) {
         level.validCells = {{2, 2}};
       },
       "missing cell 0,0"},
      {[](LevelDataV2& level) {
         level.ropeElementsDatas.push_back(Rope({1, 1}, {0, 0}, 0));
       },
       "taken cell 0,0"},
      {[](LevelDataV2& level) { level.ropeElementsDatas[0].particlePositionsData.pop_back(); }, "too few particles"},
      {[](LevelDataV2& level) { level.ropeElementsDatas[0].particlePositionsData[3].x = 1e30f; }, "far off"},
      {[](LevelDataV2& level) { level.ropeElementsDatas.clear(); }, "no ropes"},
      {[](LevelDataV2& level) { level.enviromentIndex = 7; }, "environment"},
      {[](LevelDataV2& level) { level.height = 1 << 30; }, "grid"},
      {[](LevelDataV2& level) { level.levelTime = 1e30f; }, "too long"},
      {[](LevelDataV2& level) { level.ropeElementsDatas[0].lengthId = 99; }, "length 99"},
      {[](LevelDataV2& level) { level.ropeElementsDatas[0].lengthId = -1; }, "length -1"},
      {[](LevelDataV2& level) { level.Type = 99; }, "type 99"},
  };
  for (const auto& [damage, fault] : cases) {
    LevelDataV2 level = sound;
    damage(level);
    EXPECT_FALSE(ReadLevel(ToJson(level), "damaged"));
    EXPECT_THAT(Log::Errors().back(), testing::HasSubstr(fault));
  }
}

TEST(LevelFormat, ColourNamesAndLettersConvertAndAnUnknownOneFallsBackWithAnError) {
  const std::pair<const char*, const char*> letters[] = {
      {"r", "Red"}, {"g", "Green"}, {"B", "Blue"}, {"m", "Purple"}, {"o", "Orange"}, {"p", "Pink"}, {"y", "Yellow"}};
  for (const auto& [letter, color] : letters) {
    EXPECT_EQ(Extensions::ToInternalColor(letter), color) << letter;
    EXPECT_EQ(EnumName(Extensions::ToMaterialType(color)), color);
    EXPECT_EQ(static_cast<int>(Extensions::ToSpriteType(color)), static_cast<int>(Extensions::ToMaterialType(color)));
  }
  EXPECT_TRUE(Log::Errors().empty());

  EXPECT_EQ(Extensions::ToInternalColor("X"), "Red");
  EXPECT_EQ(Log::Errors().back(), "Unexpected color from level editor-x");
  EXPECT_EQ(Extensions::ToMaterialType("Gray"), MaterialType::Red);
  EXPECT_EQ(Log::Errors().back(), "Unexpected parameter - Extensions.ToMaterialType");
  EXPECT_EQ(Extensions::ToSpriteType(MaterialType::Gray), SpriteTypeTarvel::RopeShakeRed);
  EXPECT_EQ(Log::Errors().back(), "Unexpected parameter - Extensions.ToSpriteType");
  EXPECT_EQ(Extensions::LengthIdToRopePrefab(3), PrefabType::RopeElement_6);
  EXPECT_EQ(Log::Errors().back(), "Error - Wrong input in LengthIdToRopePrefab");
}

}  // namespace
}  // namespace belay::test
