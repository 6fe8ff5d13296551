/*
 * Gives tests temporary folders and runs their bodies in forked children. The parent learns how a
 * child ended from its wait status alone: SIGKILL gives true, while another signal or a nonzero
 * exit code becomes a failure in the parent.
 */
#include "support/processes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace belay::test {
namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "belay-test-XXXXXX";
  // mkdtemp writes the chosen name over the Xs in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make " + pattern);
  return pattern;
}

int FailureCount() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int count = 0;
  for (int part = 0; part < result.total_part_count(); ++part) count += result.GetTestPartResult(part).failed();
  return count;
}

}  // namespace

ScratchFolder::ScratchFolder() : path(MakeFolder()) {}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

bool RunUntilKilled(const std::function<void()>& body) {
  // Text still buffered would be copied by the fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // The child inherits the failures recorded before the fork; only later ones count against this
    // run.
    const int earlierFailures = FailureCount();
    try {
      body();
    } catch (const std::exception& exception) {
      ADD_FAILURE() << exception.what();
    }
    std::fflush(nullptr);
    // Skips destructors and exit handlers, so the child doesn't remove folders that the parent
    // still uses.
    _exit(FailureCount() > earlierFailures ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
  EXPECT_FALSE(WIFSIGNALED(status)) << "The run crashed: " << strsignal(WTERMSIG(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "The run failed; see above.";
  return false;
}

void RunInOwnProcess(const std::function<void()>& body) { ASSERT_FALSE(RunUntilKilled(body)) << "The run was killed."; }

}  // namespace belay::test
