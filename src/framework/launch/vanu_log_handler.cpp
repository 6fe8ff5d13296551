#include "framework/launch/vanu_log_handler.h"

#include "analytics/analytics.h"
#include "engine/core/log.h"

namespace belay::inline framework {
namespace {

// The engine's own handler, kept from the first Init so that a second install never wraps the game's handler.
Log::Handler& EngineLogHandler() {
  static Log::Handler handler;
  return handler;
}

void Handle(LogLevel level, std::string_view message) {
  if (level != LogLevel::Exception) return EngineLogHandler()(level, message);
  // Reporting an exception must not raise another one, or this would loop.
  try {
    EngineLogHandler()(level, message);
    Analytics::OnExceptionCaught(message);
  } catch (const std::exception& failure) {
    Log::Error("Exception caught while logging exception (to avoid infinite loop):\n {}", failure.what());
  }
}

}  // namespace

void VanuLogHandler::Init() {
  if (!EngineLogHandler()) EngineLogHandler() = Log::SetHandler(Handle);
  SetVanuLogger();
}

void VanuLogHandler::SetVanuLogger() {
  Log::SetHandler(Handle);
  Log::SetMinimumLevel(LogLevel::Error);
}

}  // namespace belay::inline framework
