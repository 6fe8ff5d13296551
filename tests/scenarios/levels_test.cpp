#include "driver/board.h"
#include "driver/play.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/rope/rope_geometry.h"
#include "engine/scene/camera.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/board/figures_crossed.h"
#include "gameplay/board/movable.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_renderer.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_content_helper.h"
#include "gameplay/progress/level_helper.h"
#include "support/drawn_on_top.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using namespace gameplay;

constexpr int kLevelsPerTest = 25;

// Choosing the level is set-up; the playing is all by pointer.
void OpenLevel(Driver& game, LevelCategory category, int number) {
  if (category == LevelCategory::Main) {
    LevelHelper::SetLevelIndex(number);
  } else {
    ChallengeModeAdapter::HandOver(category, number);
  }
  SceneHandler::LoadScene(SceneType::Game, "test", false);
  game.UntilScene("Game");
  driver::EnterLevel(game);
}

void ExpectAStillTangle(Driver& game) {
  const std::vector<RopeV2*> ropes = RopeCenter::instance->Ropes();
  const LevelDataV2 file = ReadLevel(*LevelContentHelper::LevelDataString(), "level").value();
  game.Wait(1.5f);
  for (size_t i = 0; i < ropes.size(); ++i) {
    const auto touches = [&](RopeV2* other) {
      return other != ropes[i] && AreRopesTouching(ropes[i]->Shape(), other->Shape());
    };
    EXPECT_TRUE(std::ranges::any_of(ropes, touches)) << "rope " << i << " starts free";
    EXPECT_LT(ropes[i]->strain(), kStrainThresholdDragging);
    for (const PositionData& stored : file.ropeElementsDatas[i].particlePositionsData) {
      ASSERT_LT(DistanceToRope(ropes[i]->Shape(), {stored.x, stored.y}), 0.15f) << "rope " << i << " moves by itself";
    }
  }
}

// Of a rope, the height of its centre line that far along it: an element's index and the share of it.
float HeightAlong(RopeShape shape, float along) {
  const auto element = std::min(static_cast<size_t>(along), shape.size() - 2);
  return Lerp(shape[element].z, shape[element + 1].z, along - static_cast<float>(element));
}

// Of a strand's drawn centre line, the point nearest to that one.
Vec2 NearestOn(const std::vector<RopeRenderer::Stretch>& strand, Vec2 point) {
  Vec2 nearest(INFINITY);
  for (const auto& stretch : strand) {
    const Vec2 on = Lerp(Vec2(stretch.from), Vec2(stretch.to), NearestFraction(stretch.from, stretch.to, point));
    if (glm::distance(on, point) < glm::distance(nearest, point)) nearest = on;
  }
  return nearest;
}

// Each crossing of two ropes as the solver finds it from their particles, where one lies higher than the other by more
// than a tenth of a rope's thickness, and whether the frame draws that one on top there: where their drawn centre lines
// cross nearest to it. Returns how many it looked at, and describes those drawn wrong.
int LookAtCrossings(const DrawList& frame, std::vector<std::string>& wrong) {
  constexpr float kThickness = 2 * RopeSolver::kRadius;
  const RopeCenter& center = *RopeCenter::instance;
  const Affine toPixels = Camera::Main().WorldToScreen() * center.GetNode().LocalToGlobal();
  const std::vector<RopeV2*> ropes = center.Ropes();
  // With no rope torn, each strand drawn is one rope.
  if (std::ranges::any_of(ropes,
                          [&](const RopeV2* rope) { return center.solver.TornElement(rope->SimRope()).has_value(); })) {
    return 0;
  }
  const auto strands = center.GetNode().Get<RopeRenderer>()->Stretches();
  std::vector<RopeCrossing> crossings;
  int count = 0;
  for (size_t i = 0; i < ropes.size(); ++i) {
    for (size_t j = i + 1; j < ropes.size(); ++j) {
      const RopeV2& first = *ropes[i];
      const RopeV2& second = *ropes[j];
      // Two ropes of one colour look alike in the frame.
      if (first.isLeaving || second.isLeaving || first.Texture() == second.Texture()) continue;
      const std::pair<const Sprite*, std::string> pictures[] = {{first.Texture(), EnumName(first.materialType)},
                                                                {second.Texture(), EnumName(second.materialType)}};
      const std::vector<Vec2> drawnCrossings = DrawnCrossings(strands.at(i), strands.at(j));
      FindCrossings(first.Shape(), second.Shape(), crossings);
      for (const RopeCrossing& crossing : crossings) {
        const float gap =
            HeightAlong(first.Shape(), crossing.alongFirst) - HeightAlong(second.Shape(), crossing.alongSecond);
        if (std::abs(gap) <= 0.1f * kThickness) continue;
        ++count;
        const std::string& higher = pictures[crossing.firstOnTop ? 0 : 1].second;
        const std::string& lower = pictures[crossing.firstOnTop ? 1 : 0].second;
        // Where a hook is drawn rounder than its particles lie, the drawn ropes only touch: between them there.
        const auto nearest = std::ranges::min_element(drawnCrossings, {},
                                                      [&](Vec2 point) { return glm::distance(point, crossing.point); });
        const Vec2 seen = nearest != drawnCrossings.end() && glm::distance(*nearest, crossing.point) < kThickness
                              ? *nearest
                              : (NearestOn(strands[i], crossing.point) + NearestOn(strands[j], crossing.point)) / 2.0f;
        const std::string drawn = DrawnOnTopAt(frame, toPixels.Point(seen), pictures);
        if (drawn != higher) {
          wrong.push_back(fmt::format("{} over {} at {:.2f},{:.2f} by {:.2f}, drawn with {} on top", higher, lower,
                                      crossing.point.x, crossing.point.y, std::abs(gap), drawn));
        }
      }
    }
  }
  return count;
}

// Of each rope, the middles of its drawn stretches away from every end's figure, where a shadow drawn after the rope
// itself would lie on it. Returns how many it looked at, and describes those shaded.
int LookForShadowsOnRopes(const DrawList& frame, std::vector<std::string>& shaded) {
  const RopeCenter& center = *RopeCenter::instance;
  const Affine toPixels = Camera::Main().WorldToScreen() * center.GetNode().LocalToGlobal();
  const std::vector<RopeV2*> ropes = center.Ropes();
  std::vector<Rect> figures;
  for (const RopeV2* rope : ropes) {
    for (RopeEnd which : {RopeEnd::First, RopeEnd::Last}) {
      const Movable& end = rope->End(which);
      figures.push_back(FiguresCrossed::End{&end, end.Position(), true, end.climber->GetNode().IsActive()}.Covered());
    }
  }
  const Sprite* shadow = LoadSprite("board/rope_shadow");
  const auto strands = center.GetNode().Get<RopeRenderer>()->Stretches();
  int count = 0;
  for (size_t i = 0; i < ropes.size() && i < strands.size(); ++i) {
    const std::pair<const Sprite*, std::string> pictures[] = {{ropes[i]->Texture(), "rope"}, {shadow, "shadow"}};
    for (const RopeRenderer::Stretch& stretch : strands[i]) {
      const Vec2 middle = Vec2(stretch.from + stretch.to) / 2.0f;
      if (std::ranges::any_of(figures, [&](const Rect& figure) { return figure.Contains(middle); })) continue;
      ++count;
      if (DrawnOnTopAt(frame, toPixels.Point(middle), pictures) == "shadow") {
        shaded.push_back(fmt::format("{} at {:.2f},{:.2f}", EnumName(ropes[i]->materialType), middle.x, middle.y));
      }
    }
  }
  return count;
}

class ShippedLevels : public testing::TestWithParam<std::pair<LevelCategory, int>> {};

// BELAY_UNEVEN_SEEDS="1 2 3" plays each level again under those seeds.
TEST_P(ShippedLevels, StandStillAndAreWonByTheirSolutions) {
  const char* setting = std::getenv("BELAY_UNEVEN_SEEDS");
  std::vector<std::optional<uint64_t>> seeds{std::nullopt};
  for (std::string_view seed : Split(setting ? setting : "1", ' ')) seeds.push_back(ParseInt(seed));

  Scenario scenario;
  scenario.options.tunables = {"LifeEnabled=false"};
  scenario.Launch([&](Driver& game) {
    driver::EnterLevel(game);
    const auto [category, first] = GetParam();
    for (int number = first; number < first + kLevelsPerTest; ++number) {
      for (const std::optional<uint64_t> seed : seeds) {
        OpenLevel(game, category, number);
        SCOPED_TRACE(fmt::format("{}, seed {}", LevelContentHelper::LevelDataKey(), seed.value_or(0)));
        if (!seed) ExpectAStillTangle(game);
        EXPECT_NO_THROW(driver::Solve(game, seed ? std::optional(*seed * 1000 + number) : std::nullopt));
        EXPECT_GT(GameController::instance()->levelTimeRemaining, 0);
      }
    }
  });
}

// Which rope lies on top at a crossing is the puzzle. The rope drawn on top at each is the one that lies higher there:
// where two ropes hook one another, each at its own crossing, and a rope drawn over an end's figure over no rope that
// lies over it, nor its shadow over any rope beyond the figure. Looked at settled and after each of the first moves of
// the level's solution.
TEST_P(ShippedLevels, DrawOnTopAtEachCrossingTheRopeThatLiesHigherThere) {
  constexpr size_t kMoves = 3;
  Scenario scenario;
  scenario.options.tunables = {"LifeEnabled=false"};
  scenario.Launch([&](Driver& game) {
    driver::EnterLevel(game);
    const auto [category, first] = GetParam();
    int crossings = 0;
    int stretches = 0;
    for (int number = first; number < first + kLevelsPerTest; ++number) {
      OpenLevel(game, category, number);
      const std::vector<driver::RecordedMove> solution = driver::RecordedSolution(LevelContentHelper::LevelDataKey());
      for (size_t move = 0; move <= std::min(kMoves, solution.size()) && driver::RopesLeft() > 0; ++move) {
        if (move > 0) driver::PlayMove(game, solution[move - 1]);
        driver::WaitForRopes(game);
        const DrawList frame = Renderer::BuildFrame();
        std::vector<std::string> wrong;
        crossings += LookAtCrossings(frame, wrong);
        EXPECT_THAT(wrong, testing::IsEmpty()) << LevelContentHelper::LevelDataKey() << " after " << move << " moves";
        std::vector<std::string> shaded;
        stretches += LookForShadowsOnRopes(frame, shaded);
        EXPECT_THAT(shaded, testing::IsEmpty()) << LevelContentHelper::LevelDataKey() << " after " << move << " moves";
      }
    }
    EXPECT_GT(crossings, 100);
    EXPECT_GT(stretches, 1000);
  });
}

using enum LevelCategory;
INSTANTIATE_TEST_SUITE_P(All, ShippedLevels,
                         testing::Values(std::pair(Main, 1), std::pair(Main, 26), std::pair(Main, 51),
                                         std::pair(Main, 76), std::pair(Challenge, 1), std::pair(Challenge, 26),
                                         std::pair(Challenge, 51), std::pair(ChallengeSuperHard, 1),
                                         std::pair(ChallengeSuperHard, 26), std::pair(ChallengeSuperHard, 51)),
                         [](const auto& info) { return fmt::format("{}From{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace belay::test
