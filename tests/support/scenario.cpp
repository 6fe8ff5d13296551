/*
 * Plays each launch in a child process and prepares the options for the next one. The data folder
 * carries the state across, and a small file in it brings the child's last clock reading back to
 * the parent.
 */
#include "support/scenario.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "framework/version/version_helper.h"

namespace belay::test {

Scenario::Scenario() { options.dataFolder = _folder.path; }

void Scenario::Launch(const Script& script) { Play(script, true); }

void Scenario::LaunchAndKill(const Script& script) { Play(script, false); }

void Scenario::Play(const Script& script, bool quitCleanly) {
  // After a failure, later launches are skipped, as they would build on a broken state.
  if (testing::Test::HasFailure()) return;
  const std::filesystem::path clockFile = options.dataFolder / "scenario_clock";

  RunInOwnProcess([&] {
    // A level that was reached with no build number on record marks an old save, which would be migrated.
    const auto setsLevel = [](const std::string& preference) { return preference.starts_with("MainLevelIndex="); };
    if (std::ranges::any_of(options.preferences, setsLevel)) {
      // Changes only the child's copy of the options.
      options.preferences.insert(options.preferences.begin(), fmt::format("VanuVersion={}", VersionHelper::Version()));
    }
    Driver game(options);
    script(game);
    if (quitCleanly) Application::Shutdown();
    if (!allowErrors) {
      EXPECT_THAT(Log::Errors(), testing::IsEmpty());
    }
    WriteFile(clockFile, std::to_string(WallClock::Seconds()));
  });
  if (testing::Test::HasFailure()) return;

  // If the run ended at second 1000, the next one starts at 1060. The parent sets this because the
  // child's changes to `options` died with it.
  options.clock = std::stoll(ReadFile(clockFile).value()) + 60;
  options.preferences.clear();
  ++options.seed;
}

}  // namespace belay::test
