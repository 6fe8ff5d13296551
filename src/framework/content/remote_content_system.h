#pragma once

#include "config/config_key.h"
#include "engine/core/record.h"

namespace belay::inline framework {

// The tunable CatalogVersion: which published catalog each build is to use, by "drd-b" and its build number.
struct RemoteCatalogData {
  static constexpr ConfigKey ConfigsToValidate[] = {ConfigKey::CatalogVersion};

  std::optional<std::map<std::string, std::string>> CatalogDictionary;
  BELAY_RECORD(CatalogDictionary);

  static bool TryValidate(const std::string& text, bool debuggingEnabled);
};

// Settles at start-up which catalog the content loader serves. When the tunable names one for this build, the loading
// screen is held until that catalog and its new bundles are on the device, however many attempts it takes.
class RemoteContentSystem {
 public:
  static void AddToInitializer();

  // The one chosen, even while it is still being downloaded. Empty until then.
  static const std::string& CatalogVersion();
};

}  // namespace belay::inline framework
