/*
 * Checks how level content gets into play: what a damaged level file or index leads to, and which
 * files a challenge reads. A Catalog stands between the loader and the built-in content, so that a
 * test can break or swap single keys and see which were asked for. The scripts then play through
 * the driver and judge by the events sent, the lives left and the errors logged. The Catalog has
 * to be in place before the first level is entered, since that is when the index is read.
 */
#include "framework/content/content_loader.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/scenes/scene_handler.h"
#include "gameplay/level_format/level_data.h"
#include "gameplay/progress/challenge_mode_dummy_button.h"
#include "gameplay/progress/level_helper.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

using namespace gameplay;
using testing::ElementsAre;

// Serves the built-in content but for what a test replaces, and notes each key asked for.
struct Catalog {
  // The callback holds a pointer to this object, so the Catalog must outlive every load made
  // through it.
  Catalog() {
    ContentLoader::UseCatalog("test", [this](const std::string& key) {
      asked.push_back(key);
      return replaced.contains(key) ? replaced[key] : ContentLoader::ReadBuiltIn(key);
    });
  }

  // A key mapped to nullopt is served as missing, while a key not in the map falls through to the
  // built-in file.
  std::map<std::string, std::optional<std::string>> replaced;
  // Kept in the order of asking, repeats included, so that a second load of the same file would
  // show.
  std::vector<std::string> asked;
};

bool OffersRetry() { return ShowsText("Route Closed") && CanTap("Retry") && CanTap("Home"); }

// The shipped third level, changed.
std::string Level3(const std::function<void(LevelDataV2&)>& change) {
  LevelDataV2 level = ReadLevel(*ContentLoader::ReadBuiltIn("MainLevels1/level3.txt"), "level3").value();
  change(level);
  return ToJson(level);
}

TEST(LevelContentScenario, ALevelThatCannotLoadStartsNothingAndCanBeTriedAgain) {
  // The 131072 spaces go in behind the opening brace as one more member, so the text stays well
  // formed and differs from the shipped level in length alone.
  const std::string tooLong =
      Level3([](LevelDataV2&) {}).insert(1, fmt::format(R"("unused": "{}",)", std::string(128 << 10, ' ')));
  // Missing, truncated, of the wrong type, empty, garbage, well formed but senseless, and too large to build in a
  // frame.
  const std::pair<std::string, std::optional<std::string>> faults[] = {
      {"MainLevels1/level3.txt", std::nullopt},
      {"MainLevels1/level3.txt", "{\"width\":"},
      {"MainLevels1/level3.txt", R"({"width":"5","height":[]})"},
      {"MainLevels1/level3.txt", ""},
      {"MainLevels1/level3.txt", "\x01\xfe<html>"},
      {"MainLevels1/level3.txt", R"({"width":5,"height":5})"},
      {"MainLevels1/level3.txt", tooLong},
      {"MainLevels1/level3.txt", Level3([](LevelDataV2& level) {
         auto& particles = level.ropeElementsDatas.at(0).particlePositionsData;
         particles.resize(257, particles.back());
       })},
      {"MainLevels1/level3.txt", Level3([](LevelDataV2& level) {
         // Listing the grid's cells first gives front() something to copy. The resize then brings
         // the list to 1025 entries, one more than 32 by 32.
         for (int x = 0; x < level.width; ++x) {
           for (int y = 0; y < level.height; ++y) level.validCells.push_back({x, y});
         }
         level.validCells.resize(32 * 32 + 1, level.validCells.front());
       })},
      {"MainLevels1/LevelsInfo.json", "[}"},
      {"MainLevels1/LevelsInfo.json", R"({"LevelCount":"many"})"},
      {"MainLevels1/LevelsInfo.json", ""},
      {"MainLevels1/LevelsInfo.json", R"({"LoopStartLevel":1,"LevelCount":5,"LevelsInfo":[]})"},
      // A loop that starts past the last level: no level after the last could be found.
      {"MainLevels1/LevelsInfo.json", R"({"LoopStartLevel":4,"LevelCount":3,"LevelsInfo":[{},{},{}]})"}};
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.second.value_or("missing").substr(0, 80));
    const std::string file = std::filesystem::path(fault.first).filename();
    // A level before the damaged one leaves a text in memory that must not be played again.
    const int levelsBefore = fault.first.ends_with(".txt") ? 1 : 0;
    // A damaged level file is met by winning level 2 and going on to 3, a damaged index right away
    // on level 3.
    LevelScenario scenario(3 - levelsBefore);
    scenario.allowErrors = true;
    scenario.Launch([&](Driver& game) {
      Catalog catalog;
      catalog.replaced.insert(fault);
      driver::Play(game, levelsBefore);
      // Read after the level before has been won, so that the comparison covers the failed load
      // alone.
      const int lives = InventoryHelper::GetInventoryItem(InventoryItemType::Life);
      driver::PressOnUntil(game, "the failure", OffersRetry);
      EXPECT_EQ(SentEvents("level_start").size(), levelsBefore);
      EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Life), lives);
      EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(file)));

      // The same key now yields the shipped file, and the win has to follow from the failure
      // screen without a relaunch.
      catalog.replaced.clear();
      driver::Play(game, 1);
      EXPECT_EQ(Reported("level_success", "level_folder"), "MainLevels1/level3.txt");
    });
  }
}

TEST(LevelContentScenario, AChallengePlaysItsOwnFileAlsoOnRestartAndLeavesTheMainLevelAlone) {
  LevelScenario(2).Launch([](Driver& game) {
    Catalog catalog;
    catalog.replaced["MainLevels1/level1000002.txt"] = ContentLoader::ReadBuiltIn("MainLevels1/level3.txt");
    driver::EnterLevel(game);
    EXPECT_FALSE(ChallengeModeDummyButton::OnClick("0"));
    EXPECT_FALSE(ChallengeModeDummyButton::OnClick("two"));
    ASSERT_TRUE(ChallengeModeDummyButton::OnClick("77"));
    driver::EnterLevel(game);
    Level().StartTimer();
    game.Tap("Restart");
    driver::EnterLevel(game);
    // The match is exact: the refused inputs loaded nothing, and the restart asked for neither the
    // index nor the challenge's file again.
    EXPECT_THAT(catalog.asked,
                ElementsAre("MainLevels1/LevelsInfo.json", "MainLevels1/level2.txt", "MainLevels1/level1000002.txt"));

    Level().StartTimer();
    Level().LevelSuccess();
    EXPECT_EQ(Reported("level_success", "level_type"), "Challenge");
    EXPECT_EQ(Reported("level_success", "challenge_level_index"), "77");
    // The restart above made the second attempt.
    EXPECT_EQ(Reported("level_success", "attempt_count"), "2");
    EXPECT_TRUE(SentEvents("Level_2_completed").empty());

    // Winning the challenge has not moved the main index, so the next level entered is level 2
    // again.
    driver::EnterLevel(game);
    EXPECT_EQ(Reported("level_start", "level_folder"), "MainLevels1/level2.txt");
    EXPECT_EQ(Reported("level_start", "challenge_level_index"), "(absent)");
  });
}

}  // namespace
}  // namespace belay::test
