#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/endgame/fail_warning_helper.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace belay::economy {
namespace {

using Helper = FailWarningHelper;

TEST(FailWarnings, ComeByPriorityAndSkipThoseThatDoNotHoldOrHaveNoTemplate) {
  const std::tuple<const char*, bool, int> rows[] = {
      {"Last", true, 9}, {"Off", false, 1}, {"Bare", true, 2}, {"A", true, 5}, {"B", true, 5}};
  for (const auto& [type, holds, priority] : rows) {
    Helper::AddFailWarningCheck(
        type, [holds = holds] { return holds; }, type, priority);
    if (type != std::string("Bare")) Templates::Register(Helper::FailTemplate(type), [](Node&) {});
  }

  int position = 0;
  for (const char* type : {"A", "B", "Last"})
    EXPECT_EQ(Helper::FailWarningExists(position), Helper::FailTemplate(type));
  EXPECT_FALSE(Helper::FailWarningExists(position));
  EXPECT_THAT(Log::Errors(), testing::ElementsAre("FailWarning prefab not found: FailWarningBare"));
}

TEST(FailWarnings, TheQuitSentenceJoinsOnlyTheLowestPriorityWithAnd) {
  bool lowestHolds = true;
  Helper::AddQuitWarningCheck(
      "Middle", [] { return true; }, "Hypercharge", 1);
  Helper::AddQuitWarningCheck(
      "Highest", [] { return true; }, "Race", 10);
  Helper::AddQuitWarningCheck(
      "Lowest", [&] { return lowestHolds; }, "one life", 0);

  EXPECT_EQ(Helper::GetQuitWarningString(), "You will lose your progress in Race, Hypercharge and one life!");
  lowestHolds = false;
  EXPECT_EQ(Helper::GetQuitWarningString(), "You will lose your progress in Race, Hypercharge!");
  EXPECT_THAT(Helper::GetQuitWarningPrefabs(),
              testing::ElementsAre(Helper::QuitTemplate("Highest"), Helper::QuitTemplate("Middle")));
}

}  // namespace
}  // namespace belay::economy
