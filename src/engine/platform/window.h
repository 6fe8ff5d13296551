#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace belay::inline engine {

// Opens the window, calls `launch` and, if that returns true, runs frames until the window is closed or the
// application quits. Returns the program's exit status; a failure has been logged.
int RunWindow(const std::string& title, const std::function<bool()>& launch);

// Where the system keeps this user's data for that application. Empty, with an error logged, when there is no such
// place.
std::filesystem::path UserDataFolder(const std::string& applicationId);

}  // namespace belay::inline engine
