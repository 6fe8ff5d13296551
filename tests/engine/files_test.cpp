#include "engine/core/files.h"
#include "engine/core/file_faults.h"
#include "engine/core/log.h"
#include "support/processes.h"

namespace belay::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each step of a whole-file write that a bad disk can fail; every one must leave the old file in place, or the new
// one whole, and say so.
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
  for (const auto& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(test.step), test.occurrence));
    RunInOwnProcess([&] {
      ASSERT_TRUE(WriteFile(file, "old"));
      int seen = 0;
      SetFileFaultHook([&](FileStep step) { return step == test.step && ++seen >= test.occurrence ? EIO : 0; });
      EXPECT_FALSE(WriteFile(file, "new"));
      EXPECT_FALSE(WriteFile(file, "new"));
      EXPECT_EQ(ReadFile(file), test.left);
      EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
      SetFileFaultHook({});
      EXPECT_TRUE(WriteFile(file, "newer"));
      EXPECT_EQ(ReadFile(file), "newer");
      // Where the error went, so does the line that it has cleared.
      EXPECT_THAT(Log::Errors(), ElementsAre(HasSubstr("Could not write"), HasSubstr("can be written again")));
    });
  }
}

}  // namespace
}  // namespace belay::test
