/*
 * Writes each crash-reporting call to the journal, under an entry name of its own. No state is
 * kept here, so the calls need no order and a repeated key is simply journalled again.
 */
#include "sdk/crash_reporter.h"
#include "sdk/services.h"

namespace belay::sdk {

void CrashReporter::Log(std::string_view line) { Journal(Service::crash_reports, "log", {{"line", line}}); }

void CrashReporter::ReportNonFatal(std::string_view message) {
  Journal(Service::crash_reports, "non_fatal", {{"message", message}});
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
  Journal(Service::crash_reports, "custom_key", {{"key", key}, {"value", value}});
}

void CrashReporter::SetUserId(std::string_view id) { Journal(Service::crash_reports, "user_id", {{"id", id}}); }

}  // namespace belay::sdk
