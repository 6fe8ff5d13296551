/*
 * Checks the rules of level progress without starting the game: which file a level number plays,
 * how attempts are counted, which completions are reported, and what overrides and move lists look
 * like. The tests call static helpers, so level data and the current level set in one test are
 * state that the helpers keep. Each test therefore sets up what it reads.
 */
#include <gmock/gmock.h>

#include "analytics/analytics_manager.h"
#include "gameplay/controller/level_tally.h"
#include "gameplay/progress/level_content_helper.h"
#include "gameplay/progress/level_helper.h"
#include "gameplay/progress/level_overrides.h"

namespace belay::gameplay {
namespace {

// Numbers past the last file go round files 50 to 100, which are 51 files: 101 plays 50, 151 plays
// 100 and 152 plays 50 again. Entry 49 describes file 50, hence the hard level 152.
TEST(LevelProgress, NumbersLoopOverTheLaterFiles) {
  LevelsInfoData levels{.LoopStartLevel = 50, .LevelCount = 100, .LevelsInfo = std::vector<LevelInfo>(100)};
  levels.LevelsInfo[49].level_type = LevelType::Hard;
  LevelContentHelper::SetLevelsInfo(levels);
  for (const auto& [main, file] : {std::pair(1, 1), {100, 100}, {101, 50}, {150, 99}, {151, 100}, {152, 50}}) {
    EXPECT_EQ(LevelHelper::GetRealLevelIndex(main), file) << main;
  }
  EXPECT_EQ(LevelHelper::GetLevelType(152), LevelType::Hard);

  // A loop start beyond the 100 files means no loop: 120 stays 120, has no entry and so gives no
  // rewards.
  levels.LoopStartLevel = 101;
  LevelContentHelper::SetLevelsInfo(levels);
  EXPECT_EQ(LevelHelper::GetRealLevelIndex(120), 120);
  EXPECT_TRUE(LevelHelper::GetRewardDataForLevel(120).empty());
}

// The third call for level 1 is attempt 3, and the first for level 2 is attempt 1 again. Ids
// differ even between attempts at one level.
TEST(LevelProgress, AttemptsStartAgainAtEachNewLevel) {
  std::vector<int> attempts;
  std::set<std::string> ids;
  for (const int level : {1, 1, 1, 2, 2}) {
    LevelHelper::SetLevelIndex(level);
    LevelHelper::OnGameControllerAwake(level);
    attempts.push_back(LevelHelper::GetLevelAttemptNumber());
    ids.insert(LevelHelper::GetAttemptId());
  }
  EXPECT_THAT(attempts, testing::ElementsAre(1, 2, 3, 1, 2));
  EXPECT_EQ(ids.size(), 5);
}

// The argument assigns level before the call, so the subscriber records the number being sent. The
// samples show the steps widening: 40 counts but 31 does not, 250 but not 210, 1100 but not 1050.
TEST(LevelProgress, MilestonesThinOut) {
  int level = 0;
  std::vector<int> milestones;
  AnalyticsManager::GatherAnyEventParameters.Subscribe(kForever, [&](Parameters&) { milestones.push_back(level); });
  for (const int each : {0, 30, 31, 40, 200, 210, 250, 1000, 1050, 1100, 10000, 10100}) {
    LevelHelper::SendLevelCompleteAttributionEvent(level = each);
  }
  EXPECT_THAT(milestones, testing::ElementsAre(30, 40, 200, 250, 1000, 1100, 10000));
}

// An empty list is valid, a missing or null one is not. The second argument turns logging on: the
// failures checked with false leave no message, so the single error comes from the last call.
TEST(LevelProgress, OverridesNeedAListOfPositiveEntries) {
  EXPECT_TRUE(LevelTimeOverrides::TryValidate(R"({"levelTimeOverrides":[]})", true));
  EXPECT_TRUE(MoveCountOverrides::TryValidate(R"({"moveCountOverrides":[{"level":"3a","moveCount":9}]})", true));
  for (const char* text :
       {"{}", "{", R"({"levelTimeOverrides":null})", R"({"levelTimeOverrides":[{"level":0,"levelTime":9}]})",
        R"({"levelTimeOverrides":[{"level":2,"levelTime":0}]})"}) {
    EXPECT_FALSE(LevelTimeOverrides::TryValidate(text, false)) << text;
  }
  EXPECT_FALSE(MoveCountOverrides::TryValidate(R"({"moveCountOverrides":[{"level":"3"}]})", true));
  EXPECT_THAT(Log::Errors(), testing::ElementsAre("Failed to parse MoveCountOverrides: MoveCount is less than 0"));
}

// Bounds count from 1 and include both ends, so 1 to 10 covers ids 0 to 9. A range that runs past
// the end gives what there is, or an empty text.
TEST(LevelTally, ReportsMovesInTens) {
  LevelTally tally;
  for (int id = 0; id < 12; ++id) tally.moveSequence.push_back({id, 1, 2});
  EXPECT_THAT(tally.GetMoveSequence(1, 10),
              testing::AllOf(testing::StartsWith("0-1-2,1-1-2,"), testing::EndsWith(",9-1-2,")));
  EXPECT_EQ(tally.GetMoveSequence(11, 20), "10-1-2,11-1-2,");
  EXPECT_EQ(tally.GetMoveSequence(21, 30), "");
}

}  // namespace
}  // namespace belay::gameplay
