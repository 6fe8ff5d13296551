/*
 * Runs the generator that turns a JSON list of steps into a C++ enumeration header, first on a
 * small list and then on the shipped one. It works in a scratch folder, reads back both files that
 * the generator may write, and takes its return value as the sign of whether anything changed.
 */
#include <gtest/gtest.h>

#include "analytics/analytics_ftue.h"
#include "engine/core/files.h"
#include "support/processes.h"

namespace belay::test {
namespace {

const std::filesystem::path kHeader = "analytics/analytics_ftue_type.h";

TEST(FTUESteps, AreOrderedByIndexAndGiveTheirEnumerationOnce) {
  const ScratchFolder folder;
  const std::filesystem::path data = folder.path / "AnalyticsFTUEData.json";
  // Two steps share index 2, so the result also shows that equal indexes keep the order of the
  // file.
  ASSERT_TRUE(WriteFile(data, R"({"Items": [{"Name": "TapRope", "Index": 2}, {"Name": "Open", "Index": 1},
                                  {"Name": "WinFirst", "Index": 2}]})"));
  EXPECT_TRUE(AnalyticsFTUEHelper::UpdateSteps(data, folder.path));
  const auto steps = FromJson<AnalyticsFTUEData>(ReadFile(data).value()).Items;
  ASSERT_EQ(steps.size(), 3);
  EXPECT_EQ(steps[0].Name + steps[1].Name + steps[2].Name, "OpenTapRopeWinFirst");
  const std::string header = ReadFile(folder.path / kHeader).value();
  EXPECT_NE(header.find("namespace belay::inline analytics {"), std::string::npos) << header;
  EXPECT_NE(header.find("BELAY_ENUM(AnalyticsFTUEType,\n  Open,\n  TapRope,\n  WinFirst);"), std::string::npos)
      << header;
  // Data and header are up to date after the first call, so the same call now reports no change.
  EXPECT_FALSE(AnalyticsFTUEHelper::UpdateSteps(data, folder.path));

  EXPECT_THROW(AnalyticsFTUEHelper::UpdateSteps(folder.path / "Missing.json", folder.path), std::exception);
}

TEST(FTUESteps, TheShippedEnumerationIsWhatTheShippedStepsGive) {
  // The tests run from bin/ of a build that sits in the source tree.
  const std::filesystem::path root = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../..";
  const ScratchFolder folder;
  const std::filesystem::path data = folder.path / "AnalyticsFTUEData.json";
  ASSERT_TRUE(WriteFile(data, ReadFile(root / "assets/data/AnalyticsFTUEData.json").value()));
  // The header is copied to the path the generator writes to, so a shipped pair that has drifted
  // apart gives true here and the source tree stays untouched.
  ASSERT_TRUE(WriteFile(folder.path / kHeader, ReadFile(root / "src" / kHeader).value()));
  EXPECT_FALSE(AnalyticsFTUEHelper::UpdateSteps(data, folder.path));
}

}  // namespace
}  // namespace belay::test
