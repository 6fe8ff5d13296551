#pragma once

#include <string>
#include <vector>

#include "engine/core/parameters.h"

namespace belay::driver {

struct SentEvent {
  std::string name;
  Parameters parameters;
  Parameters custom;
};

// Listens in as one more analytics platform. The driver calls this before start-up.
void RecordEvents();

// This run's analytics events, oldest first: those of that name, or all of them.
std::vector<SentEvent> SentEvents(std::string_view name = {});

}  // namespace belay::driver
