#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/parameters.h"

namespace belay::sdk {

// Install attribution. The stand-in reports an organic install, or conversion_data.json from the data folder.
class Attribution {
 public:
  struct Listener {
    // With JSON text.
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
  };

  static void Start(std::string_view key, Listener listener);
  // Keeps the service off for this run: it sends nothing of what it is handed.
  static void Stop();
  static void SetCustomerUserId(std::string_view id);
  // The service's own id of this install.
  static std::string InstallId();
  static void SendEvent(std::string_view name, const Parameters& values = {});
  static void LogAdRevenue(const Parameters& details);
  // Into the service's own log.
  static void Log(std::string_view callback, std::string_view text);
};

}  // namespace belay::sdk
