#include "support/journal.h"

#include "engine/core/record.h"
#include "engine/core/strings.h"

namespace belay::test {

std::vector<Parameters> ReceivedCalls(sdk::Service service, std::string_view call) {
  // The full log that it last replaced, then the one that it writes.
  const std::string journal = sdk::ReadStandInFile(fmt::format("logs/{}.1.jsonl", service)).value_or("") +
                              sdk::ReadStandInFile(fmt::format("logs/{}.jsonl", service)).value_or("");
  std::vector<Parameters> calls;
  for (const std::string_view line : Split(journal, '\n')) {
    // The newline after the last entry leaves an empty piece, which is not JSON.
    if (line.empty()) continue;
    const auto entry = FromJson<Parameters>(line);
    if (entry.Get<std::string>("call") == call) calls.push_back(entry);
  }
  return calls;
}

std::vector<std::string> ReceivedEventNames(sdk::Service service) {
  std::vector<std::string> names;
  for (const Parameters& event : ReceivedCalls(service, "event")) names.push_back(*event.Get<std::string>("name"));
  // A posted event carries its name inside a body that is itself JSON text, hence the second
  // parse. These names come after all the direct ones, whatever the order of arrival.
  for (const Parameters& post : ReceivedCalls(service, "/api/v1/event")) {
    names.push_back(*FromJson<Parameters>(*post.Get<std::string>("body")).Get<std::string>("event_name"));
  }
  return names;
}

}  // namespace belay::test
