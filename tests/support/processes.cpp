#include "support/processes.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace belay::test {
namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "belay-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("could not make " + pattern);
  return pattern;
}

}  // namespace

ScratchFolder::ScratchFolder() : path(MakeFolder()) {}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void RunInOwnProcess(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    try {
      body();
    } catch (const std::exception& exception) {
      ADD_FAILURE() << exception.what();
    }
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = -1;
  waitpid(child, &status, 0);
  ASSERT_FALSE(WIFSIGNALED(status)) << "The run crashed: " << strsignal(WTERMSIG(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "The run failed; see above.";
}

}  // namespace belay::test
