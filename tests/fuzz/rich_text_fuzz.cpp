#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/text/markup.h"
#include "quiet_log.h"

// Texts with markup come from the game's tables, translations and the remote content.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace belay;
  static const bool silenced = (fuzz::SilenceLog(), true);
  (void)silenced;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ParseMarkup(text, TextStyle{});
  (void)WithoutMarkup(text, TextStyle{.wraps = true});
  return 0;
}
