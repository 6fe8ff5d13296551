#include "engine/core/resources.h"
#include "engine/storage/preferences.h"
#include "framework/version/version_helper.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

// Each start runs the given build; the status is the one the game saw before it stored that build.
TEST(VersionScenario, EachStartTellsANewInstallAnUpdateAndADowngradeApart) {
  struct Start {
    const char* build;
    SessionVersionStatus status;
    int updatedFrom;
    const char* installed;
  };
  const Start starts[] = {{"25", SessionVersionStatus::NewInstall, 0, R"({"Versions":[25]})"},
                          {"25", SessionVersionStatus::NoChange, 0, R"({"Versions":[25]})"},
                          {"30", SessionVersionStatus::Updated, 25, R"({"Versions":[25,30]})"},
                          {"27", SessionVersionStatus::NoChange, 0, R"({"Versions":[25,30,27]})"}};
  Scenario scenario;
  for (const Start& start : starts) {
    Resources::Override("version", start.build);
    scenario.Launch([&start](Driver& game) {
      if (start.status == SessionVersionStatus::NewInstall) game.TapWhenReady("Accept");
      game.UntilScene("Game");
      EXPECT_EQ(VersionHelper::GetSessionVersionStatus(), start.status) << start.build;
      EXPECT_EQ(Preferences::GetInt("VanuVersion"), std::stoi(start.build));
      EXPECT_EQ(Preferences::GetString("InstalledAppVersions"), start.installed);
      const auto updates = SentEvents("user_updated");
      ASSERT_EQ(updates.size(), start.updatedFrom != 0 ? 1u : 0u) << start.build;
      if (!start.updatedFrom) return;
      const auto& parameters = updates.at(0).parameters;
      EXPECT_EQ(parameters.Get<int>("lastVersion"), start.updatedFrom);
      EXPECT_EQ(parameters.Get<int>("currentVersion"), std::stoi(start.build));
      EXPECT_EQ(parameters.Get<std::string>("updateMode"), "normal");
    });
  }
}

}  // namespace
}  // namespace belay::test
