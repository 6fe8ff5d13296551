/*
 * Checks how remote settings choose a value for a player. Conditions are read from JSON and judged
 * against the state that the hooks supply, lists combine them, and containers are searched in
 * order until one takes the player and has the key. Bad input is covered at each stage, since some
 * of it has to reject quietly and some has to be logged or thrown. The last test draws test
 * variants by weight. Hooks and attribution are shared state, so each test sets what it relies on
 * before evaluating.
 */
#include "config/conditions/conditions.h"

#include <gtest/gtest.h>

#include "analytics/attribution_helper.h"
#include "config/ab_tests/ab_helper.h"
#include "config/ab_tests/ab_test_data.h"
#include "framework/game_hooks.h"
#include "framework/version/version_helper.h"

namespace belay::test {
namespace {

// The default member is a filler: the format puts a comma after the type, and with nothing behind
// it the JSON would be invalid. Doubled braces come out as single ones.
Condition Read(std::string_view name, std::string_view members = R"("unused": 0)") {
  return FromJson<Condition>(
      fmt::format(R"({{"$type": "Modules.Utility.ConfigSystem.Conditions.{}, Belay", {}}})", name, members));
}

bool Holds(const Condition& condition) { return condition->Process() == ProcessResult::Success; }

TEST(Conditions, EachOperatorComparesTheCurrentValueWithTheConfiguredOne) {
  // One string for each operator number, with one digit for each of levels 9, 10 and 11. Operator
  // 4 gives "011", which is "at least 10".
  const char* atLevels9To11[] = {"010", "101", "001", "100", "011", "110"};
  for (int comparison = 0; comparison < 6; ++comparison) {
    // Read once and judged three times, so the condition has to fetch the level anew each time
    // instead of keeping it.
    const Condition condition = Read("LevelCondition", fmt::format(R"("Level": 10, "Operator": {})", comparison));
    std::string results;
    for (int level = 9; level <= 11; ++level) {
      Hooks().levelIndex = [level] { return level; };
      results += Holds(condition) ? '1' : '0';
    }
    EXPECT_EQ(results, atLevels9To11[comparison]) << comparison;
  }
}

TEST(Conditions, EachClassLooksAtItsOwnValueAndSurvivesBeingWritten) {
  Hooks().sessionPassedLevelCount = [] { return 3; };
  Hooks().sessionInterstitialCount = [] { return 5; };
  const std::tuple<const char*, std::string, bool> cases[] = {
      {"ActiveSessionPassedLevelCountCondition", R"("PlayCount": 3)", true},
      {"ActiveSessionShownInterstitialCountCondition", R"("ShownInterCount": 5)", true},
      {"VersionCondition", fmt::format(R"("Version": {})", VersionHelper::Version()), true},
      {"NewExistingUserCondition", R"("ForNewUsers": true)", true},
      {"NewExistingUserCondition", R"("ForExistingUsers": true)", false},
      {"PlatformCondition", R"("EnabledForIOS": true)", false},
      {"CountryCondition", R"("CountryCodes": ",DE")", false},
      {"SegmentationCondition", R"("SegmentGroup": 1, "PlayerSegment": 2)", true},
      {"SegmentationCondition", R"("SegmentGroup": 1, "PlayerSegment": 3)", false},
      {"ClassOfALaterBuild", R"("Level": 1)", false},
  };
  // Written out and read back before it is judged, so a member lost in writing would change the
  // result. The unknown class must come through this as well and simply reject.
  for (const auto& [name, members, holds] : cases) {
    EXPECT_EQ(Holds(FromJson<Condition>(ToJson(Read(name, members)))), holds) << name << members;
  }
  EXPECT_TRUE(Log::Errors().empty());
  // A class name that is not known is tolerated, but an object without any type is an error.
  EXPECT_THROW(FromJson<Condition>(R"({"Level": 1})"), JsonError);
}

TEST(Conditions, OneThatCannotBeEvaluatedIsLoggedAndRejects) {
  // The operators run from 0 to 5, so 6 is the first invalid one.
  EXPECT_FALSE(Holds(Read("LevelCondition", R"("Level": 1, "Operator": 6)")));
  EXPECT_FALSE(Holds(Read("CampaignCondition", R"("value": "{broken")")));
  EXPECT_FALSE(Holds(Read("SegmentationCondition", R"("SegmentGroup": 0)")));
  // True here means that the list turns the player away, so an unknown way of combining rejects
  // and logs the fourth error.
  EXPECT_TRUE(ProcessesConditions({}, static_cast<LogicalOperator>(2)));
  EXPECT_EQ(Log::Errors().size(), 4u);
}

// ProcessesConditions answers true when the list rejects. An empty And takes the player and an
// empty Or does not; one failing entry spoils an And, and one that holds is enough for an Or.
TEST(Conditions, ListsCombine) {
  const Condition yes = Read("PlatformCondition", R"("EnabledForAndroid": true)"), no = Read("IgnoredCondition");
  EXPECT_FALSE(ProcessesConditions({}, LogicalOperator::And));
  EXPECT_TRUE(ProcessesConditions({}, LogicalOperator::Or));
  EXPECT_TRUE(ProcessesConditions({yes, no}, LogicalOperator::And));
  EXPECT_FALSE(ProcessesConditions({no, yes}, LogicalOperator::Or));
}

TEST(Conditions, CampaignsMatchExactlyAndAnEmptySideSelectsTheUnattributed) {
  const auto holds = [](std::string_view name, InclusiveOperator inclusion) {
    CampaignCondition condition;
    condition.value = fmt::format(R"({{"CampaignGroups": [{{"Name": "{}", "mediaSource": "video"}}]}})", name);
    condition._inclusiveOperator = inclusion;
    return condition.Process() == ProcessResult::Success;
  };
  // These two must run before the attribution below, which stays set from then on.
  EXPECT_TRUE(holds("", InclusiveOperator::NotIn));
  EXPECT_FALSE(holds("spring", InclusiveOperator::In));

  AttributionHelper::OnConversionDataSuccess(R"({"campaign": "spring", "media_source": "video"})");
  EXPECT_TRUE(holds("spring", InclusiveOperator::In));
  EXPECT_FALSE(holds("spring", InclusiveOperator::NotIn));
  // NotIn is not the opposite of In: a player from "spring" fails both for "winter". It holds here
  // only for the empty name, before any attribution.
  EXPECT_FALSE(holds("winter", InclusiveOperator::NotIn));
  EXPECT_FALSE(holds("", InclusiveOperator::In));
}

TEST(RemoteRecords, ABadValueSpoilsTheRecordUnlessItIsMeantForAnotherBuild) {
  RemoteConfigContainer container;
  container.Configs.Add(ConfigKey::LifeCoinCost, "many");
  std::string error;
  EXPECT_FALSE((RemoteConfigData{{{container}}}.TryValidate(error)));
  EXPECT_EQ(error, "Failed to parse int value for key: LifeCoinCost");

  // The condition names a version other than the running one, so the unreadable number no longer
  // matters to this build.
  container.Conditions.Add(Read("VersionCondition", R"("Version": 1)"));
  EXPECT_TRUE((RemoteConfigData{{{container}}}.TryValidate(error)));
}

TEST(RemoteRecords, TheFirstContainerThatTakesThePlayerAndListsTheKeyAnswers) {
  const auto container = [](LogicalOperator logicalOperator, ConditionList conditions,
                            std::initializer_list<std::pair<const char*, const char*>> items) {
    RemoteConfigContainer made{{std::move(conditions)}, {}, logicalOperator};
    // Pushed in as raw names because Add takes a ConfigKey, which could not express an unknown
    // name.
    for (const auto& [key, value] : items) made.Configs.Configs.push_back({key, value});
    return made;
  };
  const std::vector containers = {
      container(LogicalOperator::And, {Read("LevelCondition", R"("Level": 5, "Operator": 4)")},
                {{"LifeCoinCost", "1"}}),
      container(LogicalOperator::Or, {}, {{"LifeCoinCost", "2"}, {"LifeOpenLevel", "2"}}),
      container(LogicalOperator::Or, {Read("ClassOfALaterBuild")}, {{"LifeCoinCost", "3"}}),
      container(LogicalOperator::And, {}, {{"NotATunable", "x"}, {"LifeCoinCost", "4"}, {"LifeCoinCost", "5"}}),
  };
  // At level 5 the first container answers. At level 4 it rejects, the empty Or takes nobody and
  // the unknown class rejects, so the last one answers with the earlier of its two entries, "4".
  // LifeOpenLevel is listed only under the empty Or and so stays unset.
  const std::tuple<int, ConfigKey, std::optional<std::string>> cases[] = {
      {5, ConfigKey::LifeCoinCost, "1"},
      {4, ConfigKey::LifeCoinCost, "4"},
      {4, ConfigKey::LifeOpenLevel, std::nullopt},
  };
  for (const auto& [level, key, expected] : cases) {
    Hooks().levelIndex = [level] { return level; };
    EXPECT_EQ(FindConfigValue(containers, key), expected) << level << EnumName(key);
  }
}

TEST(ABTests, VariantsAreDrawnByWeight) {
  std::map<int, int> draws;
  // The second number is the weight. Variant 5 has none and must not be drawn; variant 6 has 1 of
  // 4, or about 1000 of 4000 draws. The margin of 120 is over four standard deviations, so chance
  // will rarely fail it.
  for (int i = 0; i < 4000; ++i) ++draws[ABHelper::GetWeightedRandomVariant({{5, 0, {}}, {6, 1, {}}, {7, 3, {}}})];
  EXPECT_EQ(draws[6] + draws[7], 4000);
  EXPECT_NEAR(draws[6], 1000, 120);
  // With no weight at all there is nothing to draw from, and the first variant is the answer.
  EXPECT_EQ(ABHelper::GetWeightedRandomVariant({{5, 0, {}}, {6, 0, {}}}), 5);
}

}  // namespace
}  // namespace belay::test
