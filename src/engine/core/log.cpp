/*
 * Records errors, filters by level and hands the rest to one replaceable handler, falling back to
 * stderr when that handler logs or throws. Formatted messages and exceptions take the same path
 * through Write.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace belay::inline engine {
namespace {

constexpr size_t kKeptErrors = 1000;

void WriteToConsole(LogLevel level, std::string_view message) {
  // Indexed by the level's value, so the order must match LogLevel.
  constexpr const char* kLabels[] = {"debug", "info", "warning", "error", "exception"};
  std::fprintf(stderr, "%s: %.*s\n", kLabels[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

struct LogState {
  Log::Handler handler = WriteToConsole;
  LogLevel minimumLevel = LogLevel::Warning;
  std::vector<std::string> errors;
  bool inHandler = false;
};

LogState& State() {
  // Never destroyed, so that static destructors can still log.
  static auto* state = new LogState;
  return *state;
}

}  // namespace

void Log::Exception(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  // Recorded ahead of the level filter, so a high minimum level does not keep errors out of
  // Errors().
  if (level >= LogLevel::Error && state.errors.size() < kKeptErrors) state.errors.emplace_back(message);
  if (level < state.minimumLevel) return;

  // A handler that logs or fails must not feed itself.
  if (std::exchange(state.inHandler, true)) return WriteToConsole(level, message);
  try {
    state.handler(level, message);
  } catch (const std::exception& exception) {
    WriteToConsole(LogLevel::Exception, exception.what());
  }
  // Also reached after a caught exception; were the flag left set, later messages would bypass the
  // handler.
  state.inHandler = false;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
  // Spares the formatting when Write would drop the text; errors are formatted whatever the
  // minimum, because Write records them.
  if (level >= LogLevel::Error || level >= State().minimumLevel) Write(level, fmt::vformat(format, args));
}

Log::Handler Log::SetHandler(Handler handler) { return std::exchange(State().handler, std::move(handler)); }

void Log::SetMinimumLevel(LogLevel level) { State().minimumLevel = level; }

const std::vector<std::string>& Log::Errors() { return State().errors; }

}  // namespace belay::inline engine
