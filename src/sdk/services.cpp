#include "sdk/services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>

#include "engine/core/fault_report.h"
#include "engine/core/files.h"
#include "engine/core/record.h"
#include "engine/core/routine.h"
#include "engine/platform/application.h"

namespace belay::sdk {
namespace {

constexpr off_t kJournalBytes = 1 << 20;

struct ServiceState {
  explicit ServiceState(Service service) : journalReport(fmt::format("[{} stand-in] Calls are recorded", service)) {}

  ServiceHealth health = ServiceHealth::ok;
  FaultReport journalReport;
};

ServiceState& StateOf(Service service) {
  static std::map<Service, ServiceState> states;
  return states.try_emplace(service, service).first->second;
}

// One line, in one write: a kill leaves it whole or cut short, never parted from its newline. A line that an earlier
// run left cut short gets its newline first, so that this one stands on its own. The errno, or 0; and the file's size.
std::pair<int, off_t> AppendLine(const std::filesystem::path& path, std::string line) {
  const int file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (file < 0) return {errno, 0};
  struct stat status {};
  char last = '\n';
  if (fstat(file, &status) == 0 && status.st_size > 0) pread(file, &last, 1, status.st_size - 1);
  if (last != '\n') line.insert(line.begin(), '\n');
  line += '\n';
  const ssize_t written = write(file, line.data(), line.size());
  const int error = written < 0 ? errno : written < static_cast<ssize_t>(line.size()) ? ENOSPC : 0;
  close(file);
  return {error, status.st_size + std::max<ssize_t>(written, 0)};
}

std::filesystem::path JournalPath(Service service, std::string_view suffix) {
  return Application::DataFolder() / "logs" / fmt::format("{}{}.jsonl", service, suffix);
}

}  // namespace

void SetHealth(Service service, ServiceHealth health) { StateOf(service).health = health; }

ServiceHealth GetHealth(Service service) { return StateOf(service).health; }

void AnswerLater(Service service, std::function<void(bool)> answer, float seconds) {
  const auto deliver = [service, answer = std::move(answer)] {
    if (GetHealth(service) != ServiceHealth::silent) answer(GetHealth(service) == ServiceHealth::ok);
  };
  CallAfter(kForever, seconds, deliver, TimeBase::Real);
}

bool Journal(Service service, std::string_view call, const Parameters& details) {
  if (Application::DataFolder().empty()) return true;
  const std::filesystem::path path = JournalPath(service, "");
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);

  Parameters line{{"time", WallClock::Seconds()}, {"call", call}};
  line.SetAll(details);
  const auto [error, size] = AppendLine(path, ToJson(line));
  FaultReport& report = StateOf(service).journalReport;
  if (error) {
    report.Failed("[{} stand-in] Could not record a call in {}: {}", service, path.string(),
                  std::generic_category().message(error));
    return false;
  }
  report.Succeeded();
  if (size >= kJournalBytes) std::filesystem::rename(path, JournalPath(service, ".1"), ignored);
  return true;
}

std::optional<std::string> ReadStandInFile(std::string_view name) { return ReadFile(Application::DataFolder() / name); }

std::string Setting(std::string_view name) {
  const char* value = std::getenv(fmt::format("BELAY_{}", name).c_str());
  return value ? value : "";
}

bool IsInternetReachable() { return GetHealth(Service::network) == ServiceHealth::ok; }

}  // namespace belay::sdk
