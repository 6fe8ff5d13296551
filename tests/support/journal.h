#pragma once

#include <vector>

#include "sdk/services.h"

namespace belay::test {

// The calls of that name that a stand-in has received on this data folder, in any run, oldest first, as far back as
// its two logs reach.
std::vector<Parameters> ReceivedCalls(sdk::Service service, std::string_view call);

// The names of the events that it has received.
std::vector<std::string> ReceivedEventNames(sdk::Service service);

}  // namespace belay::test
