/*
 * Records local notification calls in the journal. Channel, send and cancel calls go through
 * Receive, which can refuse them, while the permission calls bypass it and keep their grants in
 * the preferences.
 */
#include "engine/storage/preferences.h"
#include "sdk/notifications.h"
#include "sdk/services.h"

namespace belay::sdk {
namespace {

std::string GrantKey(std::string_view permission) { return fmt::format("stand_in_{}", permission); }

void Receive(std::string_view call, const Parameters& details = {}) {
  // The throw comes before the journal, so a refused call leaves no entry. Only the failing state
  // throws; a silent service still has its calls journalled.
  if (GetHealth(Service::notifications) == ServiceHealth::fail) throw std::runtime_error("The service refused");
  Journal(Service::notifications, call, details);
}

}  // namespace

// Tests only that the key exists and ignores the stored value, so taking a grant back means
// deleting the key, not writing 0.
bool Notifications::HasPermission(std::string_view permission) { return Preferences::HasKey(GrantKey(permission)); }

void Notifications::RequestPermission(std::string_view permission) {
  Journal(Service::notifications, "request_permission", {{"permission", permission}});
  Preferences::SetInt(GrantKey(permission), 1);
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
  Receive("register_channel", {{"id", channel.id},
                               {"name", channel.name},
                               {"description", channel.description},
                               {"importance", channel.importance}});
}

void Notifications::Send(const Notification& notification, std::string_view channelId, int id) {
  Receive("schedule", {{"id", id},
                       {"channel", channelId},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"fire_time", notification.fireTime},
                       {"large_icon", notification.largeIcon},
                       {"auto_cancel", notification.autoCancel}});
}

// No list of pending notifications is kept here, so an id that was never sent is journalled like
// any other.
void Notifications::Cancel(int id) { Receive("cancel", {{"id", id}}); }

void Notifications::CancelAll() { Receive("cancel_all"); }

}  // namespace belay::sdk
