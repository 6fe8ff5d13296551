/*
 * Serves remote configuration to the game and checks what takes effect, mostly by reading the time
 * that level 1 gives. Distinct numbers show the source: 501 comes from a container, 600 and 700
 * upwards from test variants, 9 from records that must be refused, and less than 500 from the
 * build itself. Launches of one Scenario share its saved data, so their order matters: a good
 * record is stored first, and later launches show whether it survives.
 */
#include "sdk/remote_config.h"
#include "config/remote/remote_config_data.h"
#include "driver/play.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "support/level_scenario.h"
#include "support/remote.h"

namespace belay::test {
namespace {

// A config item that overrides the time of level 1 alone. Doubled braces are how fmt writes a
// single one.
std::string LevelTime(int seconds) {
  return Container("LevelTimeOverrides",
                   fmt::format(R"({{"levelTimeOverrides": [{{"level": 1, "levelTime": {}}}]}})", seconds));
}

// Its two variants, 1 and 2, give level 1 a second or two more than `seconds`.
std::string TimeTest(std::string_view name, float ratio, int seconds) {
  return fmt::format(R"({{"UniqueKey": "k", "Name": "{}", "Version": 3, "ParticipationRatio": {}, "Variants": [
                          {{"VariantID": 1, "Weight": 1, "ConfigItems": [{}]}},
                          {{"VariantID": 2, "Weight": 1, "ConfigItems": [{}]}}]}})",
                     name, ratio, LevelTime(seconds + 1), LevelTime(seconds + 2));
}

// Reads the clock straight after entering. The cast drops fractions, so a clock of 501 that had
// already begun to run would read as 500.
int TimeOfTheLevel(Driver& game) {
  driver::EnterLevel(game);
  return static_cast<int>(Level().levelTimeRemaining);
}

// Looks at the first event of that name; at(0) throws if none was sent, which fails the test.
std::string Parameter(std::string_view event, std::string_view key) {
  return SentEvents(event).at(0).parameters.Get<std::string>(key).value();
}

TEST(RemoteConfigScenario, AnOverrideOutlivesFailedFetchesAndBadRecordsButNotTheKillSwitch) {
  Scenario scenario;
  // Two items for the same level: the first one wins.
  ServeRemoteConfig(scenario, {{"config_2", Items(LevelTime(501) + "," + LevelTime(502))}});
  scenario.Launch([](Driver& game) {
    EXPECT_EQ(TimeOfTheLevel(game), 501);
    EXPECT_THAT(Parameter("ab_process", "remote_details"), testing::StartsWith("Success,"));
  });

  scenario.allowErrors = true;
  // The fetch either fails outright or never answers; in both cases the record saved by the first
  // launch stays in force.
  for (const char* fault : {"remote_config=fail", "remote_config=silent"}) {
    scenario.options.services = {fault};
    scenario.Launch([](Driver& game) {
      EXPECT_EQ(TimeOfTheLevel(game), 501);
      EXPECT_EQ(SentEvents("remote_config_init_failed_exception2").size(), 1u);
      EXPECT_EQ(Parameter("ab_process", "ab_values"), "-3:-3:-3:-3:-3");
    });
  }

  scenario.options.services = {};
  // The first record holds a valid time of 9 beside an unreadable switch, and must be refused
  // whole, not applied in part. The other two are cut-off JSON and an empty object.
  for (const std::string& bad : {Items(LevelTime(9) + "," + Container("LifeEnabled", "yes")), Items("{"), {"{}"}}) {
    ServeRemoteConfig(scenario, {{"config_2", bad}});
    scenario.Launch([](Driver& game) {
      EXPECT_EQ(TimeOfTheLevel(game), 501);
      EXPECT_EQ(SentEvents("remote_config_validation_failed").size(), 1u);
    });
  }

  scenario.allowErrors = false;
  ServeRemoteConfig(scenario, {{"config_2", Items(LevelTime(501))}, {"remote_config_locker_enabled", true}});
  // Below 500 the level is back to the build's own time, although the served record still says
  // 501. The saved copy must be gone from the disk too.
  scenario.Launch([](Driver& game) { EXPECT_LT(TimeOfTheLevel(game), 500); });
  EXPECT_FALSE(std::filesystem::exists(scenario.options.dataFolder / "caches"));
}

// Refused and logged at the fetch or at the check, kept out of the save, with the last good record in force.
TEST(RemoteConfigScenario, ARecordOfTooManyPartsOrBytesIsRefusedAndTheLastGoodOneStays) {
  // Joins the part to itself with commas; a count of 0 still gives one.
  const auto list = [](std::string_view part, size_t count) {
    std::string parts(part);
    for (size_t i = 1; i < count; ++i) parts += fmt::format(",{}", part);
    return parts;
  };
  const std::string nine = LevelTime(9);
  // As long as the limit for one value, so any value that wraps it in more text is over the limit.
  const std::string pad(sdk::RemoteConfig::kMostValueBytes, ' ');
  // Exactly the permitted number of items, nested one level down. Together with the item beside it
  // the record is one over, so nested items must be counted too.
  const std::string items =
      fmt::format(R"({{"Configs": {{"Configs": [{}]}}}})", list(R"({"Key": "X", "Value": "1"})", kMostConfigItems));
  const std::string variants = fmt::format(
      R"({{"UniqueKey": "k", "Name": "Many", "ParticipationRatio": 1, "Variants": [{}]}})",
      list(fmt::format(R"({{"VariantID": 1, "Weight": 1, "ConfigItems": [{}]}})", nine), kMostVariants + 1));
  // What is served, paired with a piece of the error it must cause. In order: too many items, too
  // many variants, one value too long, and a whole answer too large though its config_2 is fine.
  const std::pair<Parameters, std::string> faults[] = {
      {{{"config_2", Items(nine + "," + items)}}, fmt::format("{} config items", kMostConfigItems + 1)},
      {{{"new_ab_system_2", Items(variants)}}, fmt::format("{} variants", kMostVariants + 1)},
      {{{"config_2", fmt::format(R"({{"Pad": "{}", "Items": [{}]}})", pad, nine)}}, "config_2 of remote_config.json"},
      {{{"config_2", Items(nine)}, {"Pad", pad + pad + pad + pad}}, "more than the 262144 served"},
  };
  Scenario scenario;
  ServeRemoteConfig(scenario, {{"config_2", Items(LevelTime(501))}});
  scenario.Launch([](Driver& game) { EXPECT_EQ(TimeOfTheLevel(game), 501); });

  scenario.allowErrors = true;
  for (const auto& [values, error] : faults) {
    SCOPED_TRACE(error);
    ServeRemoteConfig(scenario, values);
    scenario.Launch([&](Driver& game) {
      EXPECT_EQ(TimeOfTheLevel(game), 501);
      EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr(error)));
      // The padding must not reach the save, or a refused record would still take up room there.
      EXPECT_EQ(Preferences::GetString("stand_in_remote_config").find(pad), std::string::npos);
    });
  }

  // A copy on file from before the bound, read offline.
  WriteFile(scenario.options.dataFolder / "caches" / RemoteConfigData::kFileName,
            fmt::format(R"({{"Pad": "{}", "Items": [{}]}})", pad, nine));
  scenario.options.services = {"remote_config=fail"};
  scenario.Launch([](Driver& game) {
    const int time = TimeOfTheLevel(game);
    // Not 9, since the oversized file is refused, and not 501, since that file has replaced the
    // good copy. What remains is the build's own time.
    EXPECT_TRUE(time != 9 && time < 500) << time;
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("bytes, more than")));
  });
}

// Else every level would fail to load. The build's own folder is played, also offline from the cached record.
TEST(RemoteConfigScenario, ALevelFolderThatNamesNoFolderOfLevelsIsRefused) {
  for (const char* folder : {"0", "-1", "2"}) {
    SCOPED_TRACE(folder);
    Scenario scenario;
    scenario.allowErrors = true;
    ServeRemoteConfig(scenario, {{"config_2", Items(Container("LevelFolder", folder))}});
    // Left inside level 1 at the first start, and won at the next.
    for (const bool win : {false, true}) {
      scenario.Launch([&](Driver& game) {
        driver::EnterLevel(game);
        // Expected at both starts, so the refusal is repeated when the record comes from the
        // cache.
        EXPECT_THAT(Log::Errors(),
                    testing::Contains(testing::HasSubstr(fmt::format("LevelFolder {} names no folder", folder))));
        if (!win) return;
        driver::Play(game, 1);
        EXPECT_EQ(Reported("level_success", "level_folder"), "MainLevels1/level1.txt");
      });
      scenario.options.services = {"remote_config=fail"};
    }
  }
}

TEST(RemoteConfigScenario, AVariantWinsOverAContainerAndIsNeverDrawnAgain) {
  Scenario scenario;
  const auto serveTests = [&](const std::string& tests) {
    ServeRemoteConfig(scenario, {{"config_2", Items(LevelTime(501))}, {"new_ab_system_2", Items(tests)}});
  };
  // A ratio of 0 takes nobody and a ratio of 1 takes everyone, so the player passes the first test
  // and lands in the second.
  serveTests(TimeTest("Closed", 0, 600) + "," + TimeTest("Open", 1, 700));
  // An assignment left over from a test that is no longer served; it must not stand in the way of
  // a new one.
  scenario.options.preferences = {"abtest_kGone=1", "active_ab_test_name=kGone"};
  const std::filesystem::path firstDraw = scenario.options.dataFolder / "first_draw";
  const auto expectTheOpenTest = [&](Driver& game) {
    // The variants give 701 and 702, so the remainder is the variant's number.
    const int variant = TimeOfTheLevel(game) - 700;
    EXPECT_EQ(Parameter("ab_process", "ab_values"), fmt::format("k:Open:3:7:{}", variant));
    EXPECT_EQ(SentEvents("ab_process").at(0).custom.Get<std::string>("ab_name"), "Open");
    // The first launch writes down its draw and later launches are compared with it. The file is
    // kept in the scenario's data folder, which lasts between launches.
    if (!std::filesystem::exists(firstDraw)) WriteFile(firstDraw, std::to_string(variant));
    EXPECT_EQ(ReadFile(firstDraw), std::to_string(variant));
  };
  scenario.Launch(expectTheOpenTest);

  // The active test keeps the player, though an earlier one would now take them.
  serveTests(TimeTest("Closed", 1, 600) + "," + TimeTest("Open", 1, 700));
  for (int restart = 0; restart < 3; ++restart) scenario.Launch(expectTheOpenTest);

  serveTests(TimeTest("Closed", 1, 600));
  // With its active test gone from the data, the player is free again and the remaining test takes
  // them.
  scenario.Launch([](Driver& game) { EXPECT_THAT(TimeOfTheLevel(game), testing::AnyOf(601, 602)); });

  scenario.allowErrors = true;
  scenario.options.services = {"remote_config=fail"};
  scenario.Launch([](Driver& game) {
    // Offline the container's 501 applies again, without the variant's time on top.
    EXPECT_EQ(TimeOfTheLevel(game), 501);
    driver::Play(game, 1);
    EXPECT_EQ(Reported("level_success", "time_limit"), "501");
  });
}

TEST(RemoteConfigScenario, EveryEventNamesTheFirstOfTwoAssignedTestsPieceByPiece) {
  Scenario scenario;
  // A test that takes everyone into its one variant.
  const auto test = [](std::string_view key, std::string_view name, int variant) {
    return fmt::format(R"({{"UniqueKey": "{}", "Name": "{}", "Version": 2, "ParticipationRatio": 1,
                            "Variants": [{{"VariantID": {}, "Weight": 1, "ConfigItems": []}}]}})",
                       key, name, variant);
  };
  const auto serveTests = [&](const std::string& tests) {
    ServeRemoteConfig(scenario, {{"config_2", Items(LevelTime(501))}, {"new_ab_system_2", Items(tests)}});
  };
  // The pieces stand in the order of the keys: id, name, version, remote version, group. They must
  // be the same on the event sent at start-up and on one sent from a level.
  const auto expectCustom = [](const std::vector<std::string>& pieces) {
    const char* keys[] = {"ab_unique_id", "ab_name", "ab_version", "ab_remote_version", "ab_group"};
    for (const std::string_view event : {"ab_process", "level_start"}) {
      for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(SentEvents(event).at(0).custom.Get<std::string>(keys[i]), pieces[i]) << event << " " << keys[i];
      }
    }
  };

  // The first launch assigns k; k leaving the data lets the second assign k2; the third keeps both.
  serveTests(test("k", "t", 7));
  scenario.Launch([&](Driver& game) {
    driver::EnterLevel(game);
    expectCustom({"k", "t", "2", "7", "7"});
  });
  serveTests(test("k2", "u", 3));
  scenario.Launch([&](Driver& game) {
    driver::EnterLevel(game);
    expectCustom({"k2", "u", "2", "7", "3"});
  });
  serveTests(test("k", "t", 7) + "," + test("k2", "u", 3));
  scenario.Launch([&](Driver& game) {
    driver::EnterLevel(game);
    // The parameter lists both tests, joined by a dollar sign, while the custom fields name just
    // the first.
    EXPECT_EQ(Parameter("level_start", "ab_values"), "k:t:2:7:7$k2:u:2:7:3");
    expectCustom({"k", "t", "2", "7", "7"});
  });
}

TEST(RemoteConfigScenario, AForcedUpdateHoldsTheLoadingScreenUntilANewerBuildRuns) {
  Scenario scenario;
  // Three entries must not hold the player: one for another platform, one whose ratio is 0 and one
  // without version conditions. The update screen is left to the last entry, "old".
  ServeRemoteConfig(scenario, {{"force_update", R"({"ForceUpdateContainers": [
      {"Platform": 1, "ForceUpdateConditionsList": [
        {"ID": "other", "ParticipationRatio": 1, "VersionConditions": [{"Version": 0, "Operator": 2}]}]},
      {"Platform": 0, "ForceUpdateConditionsList": [
        {"ID": "nobody", "ParticipationRatio": 0, "VersionConditions": [{"Version": 0, "Operator": 2}]},
        {"ID": "no list", "ParticipationRatio": 1},
        {"ID": "old", "ParticipationRatio": 1,
         "VersionConditions": [{"Version": 1, "Operator": 0}, {"Version": 9000, "Operator": 3}]}]}]})"}});
  scenario.Launch([](Driver& game) {
    game.TapWhenReady("Accept");
    game.TapWhenReady("Update");
    // Twenty seconds after the tap on Update the game must still be on its first scene with the
    // button in reach; opening the store does not let the player through.
    game.Wait(20);
    EXPECT_EQ(Scenes::CurrentName(), "Initial");
    EXPECT_TRUE(CanTap("Update"));
    EXPECT_EQ(Device::LastOpenedUrl(), "market://details?id=com.vanu.belay");
    EXPECT_EQ(SentEvents("force_update_popup_shown").size(), 1u);
  });

  // Raises the build to the version named in the second condition of "old", so that it no longer
  // applies. The same Scenario remembers the forced update and reports it as done.
  Resources::Override("version", "9000");
  scenario.Launch([](Driver& game) {
    game.UntilScene("Game");
    EXPECT_EQ(Parameter("user_updated", "updateMode"), "force");
    EXPECT_EQ(Preferences::GetInt("ForceUpdate", -1), 0);
  });

  scenario.allowErrors = true;
  // A record that cannot be parsed must not hold the loading screen.
  ServeRemoteConfig(scenario, {{"force_update", "{broken"}});
  scenario.Launch([](Driver& game) { game.UntilScene("Game"); });
}

}  // namespace
}  // namespace belay::test
