#include "sdk/services.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/files.h"
#include "engine/core/record.h"
#include "engine/core/routine.h"
#include "engine/platform/application.h"

namespace belay::sdk {
namespace {

constexpr std::streamoff kJournalBytes = 1 << 20;

struct ServiceState {
  ServiceHealth health = ServiceHealth::ok;
  std::ofstream journal;
};

ServiceState& StateOf(Service service) {
  static std::map<Service, ServiceState> states;
  return states[service];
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

void Journal(Service service, std::string_view call, const Parameters& details) {
  if (Application::DataFolder().empty()) return;
  std::ofstream& journal = StateOf(service).journal;
  std::error_code ignored;
  if (!journal.is_open()) {
    std::filesystem::create_directories(JournalPath(service, "").parent_path(), ignored);
    journal.open(JournalPath(service, ""), std::ios::app);
  }

  Parameters line{{"time", WallClock::Seconds()}, {"call", call}};
  line.SetAll(details);
  journal << ToJson(line) << std::endl;

  if (journal.tellp() < kJournalBytes) return;
  journal.close();
  std::filesystem::rename(JournalPath(service, ""), JournalPath(service, ".1"), ignored);
}

std::optional<std::string> ReadStandInFile(std::string_view name) { return ReadFile(Application::DataFolder() / name); }

std::string Setting(std::string_view name) {
  const char* value = std::getenv(fmt::format("BELAY_{}", name).c_str());
  return value ? value : "";
}

bool IsInternetReachable() { return GetHealth(Service::network) == ServiceHealth::ok; }

}  // namespace belay::sdk
