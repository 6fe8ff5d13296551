#pragma once

#include <functional>

namespace belay::inline engine {

enum class FileStep { open, write, sync, rename, link, remove };

// Each step of `WriteFile` and of a repair's file moves asks here first, so that tests can fail any one of them as a
// bad disk would; the save's database is failed beneath SQLite instead. The answer is 0 to go on, or the errno to fail
// with. With no hook set, everything goes on.
using FileFaultHook = std::function<int(FileStep)>;
void SetFileFaultHook(FileFaultHook hook);

}  // namespace belay::inline engine
