#include "driver/board.h"
#include "driver/play.h"
#include "engine/core/strings.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/challenge_mode_adapter.h"
#include "gameplay/progress/level_content_helper.h"
#include "gameplay/progress/level_helper.h"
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

using enum LevelCategory;
INSTANTIATE_TEST_SUITE_P(All, ShippedLevels,
                         testing::Values(std::pair(Main, 1), std::pair(Main, 26), std::pair(Main, 51),
                                         std::pair(Main, 76), std::pair(Challenge, 1), std::pair(Challenge, 26),
                                         std::pair(Challenge, 51), std::pair(ChallengeSuperHard, 1),
                                         std::pair(ChallengeSuperHard, 26), std::pair(ChallengeSuperHard, 51)),
                         [](const auto& info) { return fmt::format("{}From{}", info.param.first, info.param.second); });

}  // namespace
}  // namespace belay::test
