/*
 * Checks when the daily reminders are due, first by calling the helper under a simulated clock,
 * then by pausing and resuming the game and reading the calls that reach the notification service.
 * Times are seconds since the epoch in UTC, whereas the rule is eight in the evening by local
 * time, so the tests keep converting between the two.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/time.h"
#include "framework/notifications/daily_reminder_helper.h"
#include "support/journal.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

constexpr int kHour = 3600, kDay = 24 * kHour;
// A whole multiple of 86400, so it is midnight in UTC.
constexpr int64_t kMidnight = 1767571200;

TEST(Reminders, TodaysNeedsTwoHoursOfLocalLeadAndAnEventReplacesItsDay) {
  const auto remindersAt = [](int localSecond) {
    // The simulated zone is three hours ahead, so local time is turned into UTC by taking those
    // hours off: 18:00 local is 15:00 UTC.
    WallClock::Simulate(kMidnight + localSecond - 3 * kHour, 3 * kHour);
    std::vector<NotificationContent> reminders;
    DailyReminderHelper::ScheduleDailyReminderNotification(reminders);
    return reminders;
  };
  // At 18:00 exactly two hours are left until 20:00 and today's reminder still counts; one second
  // later it is dropped and 13 remain.
  EXPECT_EQ(remindersAt(18 * kHour).size(), 14u);
  EXPECT_EQ(remindersAt(18 * kHour + 1).size(), 13u);

  DailyReminderHelper::OnDailyNotificationTriggered.Subscribe(kForever, [](auto& contents, int day, int) {
    // Puts two events in the place of one reminder. The odd DelayDays is there to show that the
    // helper overwrites it.
    if (day == 3) contents.assign(2, {.Title = "Event", .DelayDays = 99});
  });
  const std::vector<NotificationContent> reminders = remindersAt(10 * kHour);
  // 14 reminders, less the one replaced, plus two events. Days 0 to 2 take places 0 to 2, so the
  // events are at 3 and 4.
  ASSERT_EQ(reminders.size(), 15u);
  EXPECT_EQ(reminders[4].Title, "Event");
  EXPECT_EQ(reminders[4].DelayDays, 0);
  // Three days and ten hours after 10:00 is 20:00 on day 3.
  EXPECT_EQ(reminders[4].DelaySeconds, 3 * kDay + 10 * kHour);
  EXPECT_NE(reminders[0].Title, reminders[1].Title);
  // The extra event shifts later days by one, so place 8 is day 7: the titles repeat after a week.
  EXPECT_EQ(reminders[0].Title, reminders[8].Title);
}

TEST(RemindersScenario, PausingSchedulesThemAndResumingCancelsThem) {
  Scenario().Launch([](Driver& game) {
    const auto calls = [](const char* name) { return ReceivedCalls(sdk::Service::notifications, name); };
    game.TapWhenReady("Accept");
    game.UntilScene("Game");
    EXPECT_EQ(calls("schedule").size(), 0u);

    game.Run("pause");
    const std::vector<Parameters> scheduled = calls("schedule");
    ASSERT_EQ(scheduled.size(), 14u);
    EXPECT_EQ(scheduled.back().Get<int>("id"), 14);
    EXPECT_EQ(scheduled.back().Get<int64_t>("fire_time"), kMidnight + 13 * kDay + 20 * kHour);
    EXPECT_EQ(calls("cancel_all").size(), 0u);

    game.Run("resume");
    EXPECT_EQ(calls("cancel_all").size(), 1u);

    // Every pause hands out the ids anew.
    game.Run("pause");
    const std::vector<Parameters> again = calls("schedule");
    // The journal keeps the first pause's 14 calls, so the second batch starts at index 14.
    ASSERT_EQ(again.size(), 28u);
    EXPECT_EQ(again[14].Get<int>("id"), 1);
    EXPECT_EQ(again[14].Get<int64_t>("fire_time"), kMidnight + 20 * kHour);
  });
}

// Berlin moves to summer time in the night to Sunday 29 March 2026, from UTC+1 to UTC+2.
TEST(RemindersScenario, EachIsAtEightInTheEveningOfItsOwnDayAcrossAChangeToSummerTime) {
  constexpr int64_t kMonday23March = 1774224000;
  constexpr int64_t kSummerTimeDay = kMonday23March + 6 * kDay;
  // Set before the launch, so that the game reads local time in this zone from its start.
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  Scenario scenario;
  scenario.options.clock = kMonday23March + 10 * kHour;
  scenario.Launch([](Driver& game) {
    game.TapWhenReady("Accept");
    game.UntilScene("Game");
    game.Run("pause");
    const std::vector<Parameters> scheduled = ReceivedCalls(sdk::Service::notifications, "schedule");
    ASSERT_EQ(scheduled.size(), 14u);
    for (int day = 0; day < 14; ++day) {
      const int64_t midnight = kMonday23March + day * kDay;
      // 20:00 is 19:00 UTC in winter time and 18:00 UTC in summer time. Day 6, the Sunday of the
      // change, already uses 18, since by evening the clocks have moved.
      const int64_t eightUtc = midnight + (midnight < kSummerTimeDay ? 19 : 18) * kHour;
      EXPECT_EQ(scheduled[day].Get<int64_t>("fire_time"), eightUtc) << "day " << day;
    }
  });
  // The zone belongs to the whole process and would otherwise leak into later tests.
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace belay::test
