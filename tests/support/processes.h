#pragma once

#include <filesystem>
#include <functional>

namespace belay::test {

// A new empty folder, removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path path;
};

// Runs the body as one run of a program would: with services of its own, and ending with no destructor run, as if
// killed. A failed expectation or a crash in it fails the test.
void RunInOwnProcess(const std::function<void()>& body);
// The same for a body that may be ended by SIGKILL. True when it was.
bool RunUntilKilled(const std::function<void()>& body);

}  // namespace belay::test
