/*
 * Keeps a copy of each event that analytics hands to the recorder, in one process-wide list that
 * SentEvents filters by name.
 */
#include "driver/events.h"

#include "analytics/analytics.h"

namespace belay::driver {
namespace {

// Built on first use, so the list exists whenever an event arrives.
std::vector<SentEvent>& Recorded() {
  static std::vector<SentEvent> events;
  return events;
}

class Recorder final : public IAnalyticsPlatform {
  void SendEvent(std::string_view name, const Parameters& parameters, const Parameters& custom) override {
    Recorded().push_back({std::string(name), parameters, custom});
  }
};

}  // namespace

void RecordEvents() { Analytics::AddPlatform(std::make_shared<Recorder>()); }

// The events are copied, so later ones do not disturb a result already taken.
std::vector<SentEvent> SentEvents(std::string_view name) {
  std::vector<SentEvent> events;
  std::ranges::copy_if(Recorded(), std::back_inserter(events),
                       [&](const SentEvent& event) { return name.empty() || event.name == name; });
  return events;
}

}  // namespace belay::driver
