#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace belay::sdk {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
};

struct Notification {
  std::optional<std::string> title;
  std::string text;
  // Seconds since 1970.
  int64_t fireTime = 0;
  std::string largeIcon;
  bool autoCancel = false;
};

// Local notifications. The stand-in grants every permission and shows nothing. A failure throws.
class Notifications {
 public:
  static bool HasPermission(std::string_view permission);
  static void RequestPermission(std::string_view permission);

  static void RegisterChannel(const NotificationChannel& channel);
  // Replaces one that has the same id.
  static void Send(const Notification& notification, std::string_view channelId, int id);
  static void Cancel(int id);
  static void CancelAll();
};

}  // namespace belay::sdk
