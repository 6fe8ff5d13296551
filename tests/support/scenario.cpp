#include "support/scenario.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"

namespace belay::test {

Scenario::Scenario() {
  std::string pattern = std::filesystem::temp_directory_path() / "belay-scenario-XXXXXX";
  options.dataFolder = mkdtemp(pattern.data());
}

Scenario::~Scenario() { std::filesystem::remove_all(options.dataFolder); }

void Scenario::Launch(const Script& script) { Play(script, true); }

void Scenario::LaunchAndKill(const Script& script) { Play(script, false); }

void Scenario::Play(const Script& script, bool quitCleanly) {
  if (testing::Test::HasFailure()) return;
  const std::filesystem::path clockFile = options.dataFolder / "scenario_clock";

  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      Driver game(options);
      script(game);
      if (quitCleanly) Application::Shutdown();
    } catch (const std::exception& exception) {
      ADD_FAILURE() << exception.what();
    }
    if (!allowErrors) {
      EXPECT_THAT(Log::Errors(), testing::IsEmpty());
    }
    WriteFile(clockFile, std::to_string(WallClock::Seconds()));
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }

  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_FALSE(WIFSIGNALED(status)) << "The game crashed: " << strsignal(WTERMSIG(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "The launch failed; see above.";

  options.clock = std::stoll(ReadFile(clockFile).value()) + 60;
  options.preferences.clear();
  ++options.seed;
}

}  // namespace belay::test
