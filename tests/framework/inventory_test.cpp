/*
 * Checks item counts, the texts made from rewards, and the calendar arithmetic behind countdowns.
 * The helpers are static, so a test first sets the counts it depends on, then reads the outcome
 * from the stored count, the tracker's calls, the sent events or the logged errors. The two tests
 * that count grant events call driver::RecordEvents before their first grant. Time comes from the
 * simulated wall clock or from a scenario's clock commands, which is why exact seconds can be
 * expected.
 */
#include "driver/events.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/time/date_time_utils.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using enum InventoryItemType;
using testing::ElementsAre;

TEST(Inventory, AHeldGrantIsStoredAtOnceAndShownAsItIsReleased) {
  InventoryHelper::SetInventoryItem(Currency1, 50);
  std::vector<int> shown;
  // The tracker is called on registering too, which gives the first 50.
  InventoryHelper::RegisterTracker(kForever, Currency1, [&](int count) { shown.push_back(count); });

  // The last argument holds the grant back from the trackers: 150 is stored at once, but they are
  // told 150 - 100 = 50, the second entry.
  InventoryHelper::AddInventoryItem(Currency1, 100, "test", "", true);
  EXPECT_EQ(InventoryHelper::GetInventoryItem(Currency1), 150);
  InventoryHelper::ReduceDelayed(Currency1, 60);
  // Only 40 of the 100 are still held after the first release, so the excess is cut off and the
  // shown count stops at the stored 150.
  InventoryHelper::ReduceDelayed(Currency1, 999);
  // A refused spend calls no tracker: the shown counts go straight from 150 to 0.
  EXPECT_FALSE(InventoryHelper::TrySpendItem(Currency1, 151, "test"));
  EXPECT_TRUE(InventoryHelper::TrySpendItem(Currency1, 150, "test"));

  EXPECT_THAT(shown, ElementsAre(50, 50, 110, 150, 0));
}

TEST(Inventory, NoGrantOrSpendBelowNothingPaysThePlayer) {
  driver::RecordEvents();
  InventoryHelper::SetInventoryItem(Currency1, 50);
  InventoryHelper::SetInventoryItem(Booster1, 0);
  InventoryHelper::AddInventoryItem(Currency1, -500, "test");
  // The negative entry is dropped by itself; the rest of the bundle is still granted and makes the
  // one event expected below.
  InventoryHelper::AddInventoryItems({{Currency1, -500}, {Booster1, 2}}, "chest");
  EXPECT_FALSE(InventoryHelper::TrySpendItem(Currency1, -500, "test"));
  // The low 32 bits of this amount are all zero, so if it were cut to an int it would turn into a
  // spend of 0.
  EXPECT_FALSE(InventoryHelper::TrySpendItem(Currency1, int64_t{1} << 32, "test"));

  EXPECT_EQ(InventoryHelper::GetInventoryItem(Currency1), 50);
  EXPECT_EQ(InventoryHelper::GetInventoryItem(Booster1), 2);
  ASSERT_EQ(driver::SentEvents().size(), 1u);
  EXPECT_EQ(driver::SentEvents("inventory_gain").at(0).custom.Get<int>("booster_1_gain"), 2);
  EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("refused")));
}

TEST(Inventory, ABundleIsOneEventWithCappedSlots) {
  driver::RecordEvents();
  InventoryHelper::AddInventoryItems({{Currency1, 12'000'000}, {X2Multiplier, 600}, {PreBooster1, 2}}, "chest");

  ASSERT_EQ(driver::SentEvents().size(), 1u);
  const driver::SentEvent event = driver::SentEvents("inventory_gain").at(0);
  // The slot of Currency1 stops at 9999999 for a grant of 12,000,000. The 2 of PreBooster1 has a
  // slot here and also opens inventory_counts_2.
  EXPECT_EQ(event.parameters.Get<std::string>("gain_amount"), "9999999,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,600,2,0,0,0,0,0");
  EXPECT_EQ(event.parameters.Get<std::string>("inventory_counts_2"), "2,0,0,0,0,0");
  EXPECT_EQ(event.custom.Get<int>("x_2_multiplier_gain"), 600);
}

TEST(Inventory, ATimedItemFollowsTheClockInPlayInTheBackgroundAndAcrossRestarts) {
  const auto left = [] { return InventoryHelper::GetInventoryItem(UnlimitedLifeTimed); };
  Scenario scenario;
  scenario.Launch([&](Driver& game) {
    InventoryHelper::AddInventoryItem(UnlimitedLifeTimed, 600, "test");
    game.Wait(10);
    EXPECT_EQ(left(), 590);
    // Time that passes while the game is paused counts in full: 590 - 100 = 490.
    for (const char* command : {"pause", "clock 100", "resume"}) game.Run(command);
    EXPECT_EQ(left(), 490);
  });
  scenario.Launch([&](Driver& game) {
    // The time between the two launches counts as well, here 60 seconds: 490 - 60 = 430.
    EXPECT_EQ(left(), 430);
    game.Wait(1);
    EXPECT_THAT(driver::SentEvents("vanu_session_start"), testing::IsEmpty());
    for (const char* command : {"pause", "clock -60", "resume"}) game.Run(command);
    EXPECT_EQ(left(), 0) << "setting the clock back forfeits it";
  });
}

TEST(RewardTexts, MergeListAndLabel) {
  const RewardData rewards[] = {{Booster1, 1}, {Currency1, 50}, {Booster1, 2}, {Currency1, 25}};
  // Amounts of one kind are added up, 50 + 25 and 1 + 2, and the result is ordered by kind, not by
  // first appearance: Booster1 led the input.
  EXPECT_THAT(RewardDataExtensions::Simplify(rewards), ElementsAre(RewardData{Currency1, 75}, RewardData{Booster1, 3}));
  EXPECT_EQ(RewardDataExtensions::AsRewardString(rewards), "75,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(RewardDataExtensions::GetText({UnlimitedLifeTimed, 3600}), "1h");
  EXPECT_EQ(RewardDataExtensions::GetText({Booster2, 3}), "x3");
  EXPECT_EQ(RewardDataExtensions::GetText({Currency1, 250}), "250");
  // Each kind has its place by its number, whether or not it is given.
  EXPECT_EQ(RewardDataExtensions::AsRewardString(RewardData{Life, 2}), "0,0,0,0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(RewardDataExtensions::EmptyRewardString(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(DateTime, CountdownsUseAtMostTwoUnits) {
  // Units are cut, not rounded, and a zero second unit is left out without moving on to a smaller
  // one: 3659 is 1h 0m 59s and gives 1h, while 89999 is one second short of 1d 1h.
  const std::pair<int, const char*> cases[] = {{-5, "0s"},   {59, "59s"},        {60, "1m"},    {3599, "59m 59s"},
                                               {3659, "1h"}, {86399, "23h 59m"}, {89999, "1d"}, {90000, "1d 1h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(DateTimeUtils::GetSecondsString(seconds), text);
  // Minutes do not roll over into hours in this form: 3725 = 62 * 60 + 5.
  for (const auto& [seconds, text] : {std::pair{65, "01:05"}, {600, "10:00"}, {3725, "62:05"}})
    EXPECT_EQ(DateTimeUtils::GetSecondsStringWithColons(seconds), text);
}

TEST(DateTime, WeeksStartOnMondayAndTheDebugOffsetWrapsAroundTheDay) {
  constexpr int kMonday = DateTimeUtils::EPOCK_WEEK_FIRST_DAY_DIFF + 10 * DateTimeUtils::WEEK_IN_SECONDS;
  WallClock::Simulate(kMonday - 1);
  EXPECT_EQ(DateTimeUtils::GetDayOfWeekUTC(), 6);
  EXPECT_EQ(DateTimeUtils::GetEndOfWeekTimestamp(), kMonday);
  EXPECT_EQ(DateTimeUtils::GetUntilEndOfWeekString(), "1s");
  WallClock::Shift(1);
  // The week's countdown always shows both units.
  EXPECT_EQ(DateTimeUtils::GetUntilEndOfWeekString(), "7d 0h");
  EXPECT_EQ(DateTimeUtils::GetWeekSinceEpochUTC(), 10);
  EXPECT_EQ(DateTimeUtils::GetSecondsLeftUntilEndOfWeek(), DateTimeUtils::WEEK_IN_SECONDS);

  DateTimeUtils::AddTimeSpan(1, 23, 30);
  // The clock now stands at Tuesday 23:30, day 1. Two days back would be -1, which has to wrap to
  // 6, Sunday.
  EXPECT_EQ(DateTimeUtils::GetDayOfWeekUTCWithOffset(2), 6);
  EXPECT_EQ(DateTimeUtils::GetUntilEndOfDayString(), "30m 0s");
  EXPECT_EQ(DateTimeUtils::GetRemainingSecondsToDayEndWithOffset(0, 1), 1800);
  // A timestamp passed in is taken as it is; with the debug offset added it would fall on Tuesday
  // and give 1.
  EXPECT_EQ(DateTimeUtils::GetDayOfWeek(kMonday), 0);
  EXPECT_EQ(DateTimeUtils::UTC_TIME_OFFSET(), "1::23::30");
  // One day, 23 hours and 30 minutes: 86400 + 82800 + 1800.
  EXPECT_EQ(Preferences::GetInt("time_offset"), 171000);

  // A reset lasts for this run only; amounts added after it count from none, and may go back.
  DateTimeUtils::ResetTimeSpan();
  EXPECT_EQ(DateTimeUtils::GetDayOfWeekUTC(), 0);
  EXPECT_EQ(Preferences::GetInt("time_offset"), 171000);
  // An hour and a half before Monday's midnight is Sunday 22:30, hence day 6.
  DateTimeUtils::AddTimeSpan(0, -1, -30);
  EXPECT_EQ(DateTimeUtils::UTC_TIME_OFFSET(), "0::-1::-30");
  EXPECT_EQ(DateTimeUtils::GetDayOfWeekUTC(), 6);
}

}  // namespace
}  // namespace belay::test
