#include "framework/launch/vanu_log_handler.h"

#include "analytics/analytics.h"
#include "engine/core/log.h"

namespace belay::inline framework {

void VanuLogHandler::Init() {
  static const Log::Handler engineLogHandler = Log::SetHandler([](LogLevel level, std::string_view message) {
    engineLogHandler(level, message);
    if (level != LogLevel::Exception) return;
    try {
      Analytics::OnExceptionCaught(message);
    } catch (const std::exception& failure) {
      Log::Error("Exception caught while logging exception (to avoid infinite loop):\n {}", failure.what());
    }
  });
  Log::SetMinimumLevel(LogLevel::Error);
}

}  // namespace belay::inline framework
