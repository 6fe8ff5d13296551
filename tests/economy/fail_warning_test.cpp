/*
 * Checks how registered warnings are picked and worded when a player fails or quits. Checks are
 * registered with a condition, and the order list, not the order of registration, decides how they
 * come out. Conditions are evaluated at each query, so an answer can change without registering
 * again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/endgame/fail_warning_helper.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace belay::economy {
namespace {

using Helper = FailWarningHelper;

TEST(FailWarnings, ComeInTheirOrderAndSkipThoseThatDoNotHoldOrHaveNoTemplate) {
  Helper::SetOrder({"Off", "Bare", "A", "Last"}, {});
  const std::pair<const char*, bool> rows[] = {
      {"Last", true}, {"Unlisted", true}, {"Off", false}, {"Bare", true}, {"A", true}};
  for (const auto& [type, holds] : rows) {
    Helper::AddFailWarningCheck(
        type, [holds = holds] { return holds; }, type);
    if (type != std::string("Bare")) Templates::Register(Helper::FailTemplate(type), [](Node&) {});
  }

  // Each call moves position past the warning it returns, so repeating the call walks the list.
  // Off does not hold and Bare has no template, which leaves A and Last, with Unlisted after all
  // the ordered ones.
  int position = 0;
  for (const char* type : {"A", "Last", "Unlisted"})
    EXPECT_EQ(Helper::FailWarningExists(position), Helper::FailTemplate(type));
  EXPECT_FALSE(Helper::FailWarningExists(position));
  EXPECT_THAT(Log::Errors(), testing::ElementsAre("The Unlisted warning has no place in the order",
                                                  "FailWarning prefab not found: FailWarningBare"));
}

TEST(FailWarnings, TheQuitSentenceJoinsOnlyTheLastInTheOrderWithAnd) {
  Helper::SetOrder({}, {"First", "Middle", "Last"});
  bool lastHolds = true;
  Helper::AddQuitWarningCheck(
      "Middle", [] { return true; }, "Hypercharge");
  Helper::AddQuitWarningCheck(
      "First", [] { return true; }, "Race");
  Helper::AddQuitWarningCheck(
      "Last", [&] { return lastHolds; }, "one life");

  EXPECT_EQ(Helper::GetQuitWarningString(), "You will lose your progress in Race, Hypercharge and one life!");
  lastHolds = false;
  // The "and" belongs to the final name in the order list, not to the final part of the sentence,
  // so without Last the remaining two are joined by a comma.
  EXPECT_EQ(Helper::GetQuitWarningString(), "You will lose your progress in Race, Hypercharge!");
  EXPECT_THAT(Helper::GetQuitWarningPrefabs(),
              testing::ElementsAre(Helper::QuitTemplate("First"), Helper::QuitTemplate("Middle")));
}

}  // namespace
}  // namespace belay::economy
