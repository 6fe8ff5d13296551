#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "config/remote/remote_config_data.h"
#include "engine/core/parameters.h"
#include "quiet_log.h"

// What the remote configuration and the backend answer: the tunables' containers, checked as the game checks them,
// and the loose parameter maps that the stand-ins and the server's answers are read into.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace belay;
  static const bool silenced = (fuzz::SilenceLog(), true);
  (void)silenced;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto record = TryFromJson<RemoteConfigData>(text, "")) {
    std::string error;
    if (record->TryValidate(error) && record->Items) {
      for (ConfigKey key : EnumValues<ConfigKey>()) (void)FindConfigValue(*record->Items, key);
    }
  }
  if (const auto answer = TryFromJson<Parameters>(text, "")) (void)ToJson(*answer);
  return 0;
}
