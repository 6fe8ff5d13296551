#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gameplay/level_format/level_data.h"
#include "quiet_log.h"

// A level file, as the game reads one from its assets, the editor or a content bundle.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool silenced = (belay::fuzz::SilenceLog(), true);
  (void)silenced;
  belay::gameplay::ReadLevel(std::string_view(reinterpret_cast<const char*>(data), size), "level");
  return 0;
}
