#pragma once

#include <string>

#include "engine/core/event.h"

namespace belay::inline framework {

struct NotificationContent {
  std::string Title;
  std::string Description;
  // From the moment of scheduling; the four add up.
  int DelayDays = 0;
  int DelayHours = 0;
  int DelayMinutes = 0;
  int DelaySeconds = 0;
};

// The platform side of local notifications: the permission, the channel, and scheduling by id.
class NotificationHelper {
 public:
  static inline constinit bool AuthorizationFinished = false;

  static void AddSelf();

  static void ScheduleNotification(int notificationId, const NotificationContent& content);
  static void CancelNotification(int notificationId);
  static void CancelAllNotifications();
};

// Schedules what the modules ask for when the game goes to the background, and cancels it all on its return.
class NotificationScheduler {
 public:
  static void Setup();

  // With a list to add to.
  static inline constinit Event<std::vector<NotificationContent>&> OnNotificationScheduleTriggered;
};

}  // namespace belay::inline framework
