/*
 * Sends what the modules ask for as platform notifications, each with an absolute fire time. When
 * focus is lost, ScheduleAll raises an event with an empty list, and the entries that subscribers
 * add are sent under ids counted from 1. When focus returns everything is cancelled, so the ids
 * can start from 1 again the next time. Nothing is sent this way until RequestAuthorization has
 * run as an initializable, and Setup has to connect the focus events.
 */
#include "framework/notifications/notification_helper.h"

#include <chrono>

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "framework/services/focus_helper.h"
#include "framework/services/system_info.h"
#include "framework/startup/initializer.h"
#include "sdk/notifications.h"

namespace belay::inline framework {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr int kDefaultImportance = 3;

struct LocalNotificationSettings {
  std::string icon;
  std::string name;
  std::string description;
  BELAY_RECORD(icon, name, description);
};

// Loaded at first use and kept for the run. Without the resource the icon, name and description
// are all empty.
const LocalNotificationSettings& Settings() {
  static const auto settings =
      Resources::Load<LocalNotificationSettings>("LocalNotificationSettings").value_or(LocalNotificationSettings{});
  return settings;
}

// Registering sits inside the static's initializer, so it happens once, before Send is given the
// channel's id. If it throws, the static stays unset and the next call tries again.
const sdk::NotificationChannel& Channel() {
  static const auto channel = [] {
    const sdk::NotificationChannel made{"com.vanu.notifications", Settings().name, Settings().description,
                                        kDefaultImportance};
    sdk::Notifications::RegisterChannel(made);
    return made;
  }();
  return channel;
}

// The player's answer is not awaited: after a refusal the platform just shows nothing.
void RequestAuthorization(InitializeCallback callback) {
  if (!sdk::Notifications::HasPermission(kPermission)) sdk::Notifications::RequestPermission(kPermission);
  // Means that the question has been put, not that the answer was yes.
  NotificationHelper::AuthorizationFinished = true;
  callback(InitializableType::LocalNotification);
}

void ScheduleAll() {
  if (!NotificationHelper::AuthorizationFinished) return;
  std::vector<NotificationContent> contents;
  NotificationScheduler::OnNotificationScheduleTriggered.Raise(contents);
  // Ids follow the place in the list, so three entries get 1, 2 and 3.
  for (int id = 1; const NotificationContent& content : contents)
    NotificationHelper::ScheduleNotification(id++, content);
}

}  // namespace

void NotificationHelper::AddSelf() {
  Initializer::AddToInitializables({InitializableType::LocalNotification, {}, RequestAuthorization});
}

void NotificationHelper::ScheduleNotification(int notificationId, const NotificationContent& content) {
  using namespace std::chrono;
  // One day, 2 hours and 30 minutes give 86400 + 7200 + 1800 = 95400 seconds, which are added to
  // the wall clock below.
  const seconds delay = days(content.DelayDays) + hours(content.DelayHours) + minutes(content.DelayMinutes) +
                        seconds(content.DelaySeconds);
  // An empty title is passed as no title instead of as empty text.
  const sdk::Notification notification{.title = content.Title.empty() ? std::nullopt : std::optional(content.Title),
                                       .text = content.Description,
                                       .fireTime = WallClock::Seconds() + delay.count(),
                                       .largeIcon = Settings().icon,
                                       .autoCancel = true};
  try {
    sdk::Notifications::Send(notification, Channel().id, notificationId);
  } catch (const std::exception& failure) {
    // A failed send ends here, so ScheduleAll goes on to the entries after it.
    if (!FrameworkChecker::IsInFramework()) Log::Error("Error scheduling notification: {}", failure.what());
  }
}

void NotificationHelper::CancelNotification(int notificationId) {
  try {
    sdk::Notifications::Cancel(notificationId);
  } catch (const std::exception&) {
    // One reminder too many is not worth a report.
  }
}

void NotificationHelper::CancelAllNotifications() {
  try {
    sdk::Notifications::CancelAll();
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
  }
}

void NotificationScheduler::Setup() {
  FocusHelper::OnFocusLost.Subscribe(kForever, ScheduleAll);
  FocusHelper::OnFocusGained.Subscribe(kForever, NotificationHelper::CancelAllNotifications);
}

}  // namespace belay::inline framework
