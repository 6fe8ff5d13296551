#include "framework/notifications/daily_reminder_helper.h"

#include "engine/core/time.h"
#include "framework/time/date_time_utils.h"

namespace belay::inline framework {
namespace {

constexpr int kDays = 14;
constexpr int kHour = 20;
constexpr int kLeastLeadSeconds = 7200;

constexpr std::pair<const char*, const char*> NotificationData[] = {
    {"The Ropes Are Calling!", "Untangle them and help your climbers reach the peak today!"},
    {"One More Knot!", "Every knot freed is a step closer to the summit!"},
    {"A New Challenge Awaits!", "Ready to untie your way to the top?"},
    {"Don’t Wait — Start Climbing!", "The ropes won’t untangle themselves — your climb starts now!"},
    {"One Smooth Move!", "It could take you straight to the next peak — ready?"},
    {"The Knots Won’t Wait!", "Untangle now and keep the climb alive!"},
    {"Untangle for Glory!", "Clear the ropes and push your climb to the next level."},
};

// The epoch second at which the local clock shows that wall-clock second, counted as if it were UTC. The offset is
// that of the day itself, so that a change to or from summer time moves no reminder.
int64_t UtcOfLocal(int64_t localSecond) {
  const int64_t guess = localSecond - WallClock::UtcOffsetSeconds(localSecond);
  return localSecond - WallClock::UtcOffsetSeconds(guess);
}

}  // namespace

void DailyReminderHelper::Init() {
  NotificationScheduler::OnNotificationScheduleTriggered.Subscribe(kForever, ScheduleDailyReminderNotification);
}

void DailyReminderHelper::ScheduleDailyReminderNotification(std::vector<NotificationContent>& notificationContents) {
  constexpr int kDaySeconds = DateTimeUtils::DAY_SECONDS;
  constexpr int kTexts = std::ssize(NotificationData);
  const int64_t now = WallClock::Seconds();
  const int64_t localNow = now + WallClock::UtcOffsetSeconds(now);
  const int64_t localMidnight = localNow - localNow % kDaySeconds;
  // A clock that was set back makes the count negative.
  const int startDay = DateTimeUtils::GetPlayedDayCount() % kTexts + kTexts;

  for (int day = 0; day < kDays; ++day) {
    const int delay = static_cast<int>(UtcOfLocal(localMidnight + day * kDaySeconds + kHour * 3600) - now);
    if (day == 0 && delay < kLeastLeadSeconds) continue;

    std::vector<NotificationContent> contents;
    OnDailyNotificationTriggered.Raise(contents, day, kHour);
    const auto& [title, body] = NotificationData[(day + startDay) % kTexts];
    if (contents.empty()) contents.push_back({.Title = title, .Description = body});
    for (const NotificationContent& content : contents) {
      notificationContents.push_back(
          {.Title = content.Title, .Description = content.Description, .DelaySeconds = delay});
    }
  }
}

}  // namespace belay::inline framework
