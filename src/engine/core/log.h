#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace belay::inline engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

// Main thread only.
class Log {
 public:
  using Handler = std::function<void(LogLevel, std::string_view message)>;

  template <class... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Exception(const std::exception& exception);
  static void Write(LogLevel level, std::string_view message);

  // Returns the handler that was in place, so that a new one can pass messages on. The first writes to stderr.
  static Handler SetHandler(Handler handler);
  // Messages below this level are dropped. Warning to begin with.
  static void SetMinimumLevel(LogLevel level);

  // This run's errors and exceptions, oldest first, whatever the handler did with them. Keeps the first thousand.
  static const std::vector<std::string>& Errors();

 private:
  static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Runs a callback so that an exception from it is logged and the caller goes on.
template <class F, class... Args>
void CallGuarded(F&& callback, Args&&... args) {
  try {
    callback(std::forward<Args>(args)...);
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  }
}

}  // namespace belay::inline engine
