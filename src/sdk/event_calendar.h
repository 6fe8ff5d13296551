#pragma once

#include <cstdint>
#include <string>

namespace belay::sdk {

// What the remote configuration's stand-in serves when nobody has written it a file: the running or else the next
// window of each weekly event, as of that UTC second.
std::string EventCalendarAt(int64_t now);

}  // namespace belay::sdk
