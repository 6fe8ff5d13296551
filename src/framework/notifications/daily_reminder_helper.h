#pragma once

#include "framework/notifications/notification_helper.h"

namespace belay::inline framework {

// A reminder at 20:00 local time on each of the next fourteen days.
class DailyReminderHelper {
 public:
  static void Init();
  static void ScheduleDailyReminderNotification(std::vector<NotificationContent>& notificationContents);

  // With a list, the days from today and the hour. Texts added to the list replace that day's reminder.
  static inline constinit Event<std::vector<NotificationContent>&, int, int> OnDailyNotificationTriggered;
};

}  // namespace belay::inline framework
