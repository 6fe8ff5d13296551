#pragma once

#include "engine/core/files.h"
#include "engine/core/record.h"
#include "support/scenario.h"

namespace belay::test {

// What the remote configuration's stand-in serves from the next launch on.
inline void ServeRemoteConfig(const Scenario& scenario, const Parameters& values) {
  WriteFile(scenario.options.dataFolder / "remote_config.json", ToJson(values));
}

// A container that gives everyone that value.
inline std::string Container(std::string_view key, const std::string& value) {
  return fmt::format(R"({{"Configs": {{"Configs": [{{"Key": "{}", "Value": {}}}]}}}})", key, ToJson(value));
}

inline std::string Items(std::string_view items) {
  return fmt::format(R"({{"DataVersion": 7, "Items": [{}]}})", items);
}

}  // namespace belay::test
