/*
 * Installs a log handler that does nothing with its messages.
 */
#include "quiet_log.h"

#include "engine/core/log.h"

namespace belay::fuzz {

void SilenceLog() {
  Log::SetHandler([](LogLevel, std::string_view) {});
}

}  // namespace belay::fuzz
