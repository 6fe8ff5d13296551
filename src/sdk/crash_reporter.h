/*
 * Declares the static calls that hand log lines, non-fatal errors, custom keys and a user id to
 * crash reporting.
 */
#pragma once

#include <string_view>

namespace belay::sdk {

class CrashReporter {
 public:
  static void Log(std::string_view line);
  static void ReportNonFatal(std::string_view message);
  static void SetCustomKey(std::string_view key, std::string_view value);
  static void SetUserId(std::string_view id);
};

}  // namespace belay::sdk
