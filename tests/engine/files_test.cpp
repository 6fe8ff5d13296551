#include "engine/core/files.h"
#include "engine/core/file_faults.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/worker.h"
#include "support/processes.h"

namespace belay::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// On the main thread, or away from it with the answer in a later frame.
bool Write(const std::filesystem::path& file, std::string contents, bool awayFromTheFrame) {
  if (!awayFromTheFrame) return WriteFile(file, contents);
  std::optional<bool> answer;
  WriteFileOffMainThread(file, std::move(contents), [&](bool written) { answer = written; });
  AwaitOffMainThreadWork();
  RunPostedActions();
  return answer.value();
}

// Each step of a whole-file write that a bad disk can fail; every one must leave the old file in place, or the new
// one whole, and say so, wherever the write is made.
TEST(WholeFiles, AFailedStepKeepsTheOldFileAndIsReportedOnceUntilItClears) {
  const ScratchFolder folder;
  const std::filesystem::path file = folder.path / "ledger.json";
  const struct {
    FileStep step;
    // The folder's sync comes after the rename, so only that one leaves the new file.
    int occurrence;
    const char* left;
  } cases[] = {{FileStep::open, 1, "old"},
               {FileStep::write, 1, "old"},
               {FileStep::sync, 1, "old"},
               {FileStep::rename, 1, "old"},
               {FileStep::sync, 2, "new"}};
  for (const bool away : {false, true}) {
    for (const auto& test : cases) {
      SCOPED_TRACE(fmt::format("{} {}{}", static_cast<int>(test.step), test.occurrence, away ? " away" : ""));
      RunInOwnProcess([&] {
        MakeMainThreadQueue();
        ASSERT_TRUE(Write(file, "old", away));
        int seen = 0;
        SetFileFaultHook([&](FileStep step) { return step == test.step && ++seen >= test.occurrence ? EIO : 0; });
        EXPECT_FALSE(Write(file, "new", away));
        EXPECT_FALSE(Write(file, "new", away));
        EXPECT_EQ(ReadFile(file), test.left);
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
        SetFileFaultHook({});
        EXPECT_TRUE(Write(file, "newer", away));
        EXPECT_EQ(ReadFile(file), "newer");
        // Where the error went, so does the line that it has cleared.
        EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Could not write"), HasSubstr("can be written again")));
      });
    }
  }
}

}  // namespace
}  // namespace belay::test
