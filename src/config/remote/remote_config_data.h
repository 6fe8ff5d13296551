#pragma once

#include "config/conditions/base_condition.h"
#include "config/config_key.h"

namespace belay::inline config {

struct ConfigItem {
  std::string Key;
  // As the local defaults write that key's type.
  std::string Value;
  BELAY_RECORD(Key, Value);

  // Nothing for a key that this build does not know.
  std::optional<ConfigKey> GetKey() const { return ParseEnum<ConfigKey>(Key); }
};

struct ConfigList {
  std::vector<ConfigItem> Configs;
  BELAY_RECORD(Configs);

  void Add(ConfigKey key, std::string value) { Configs.push_back({EnumName(key), std::move(value)}); }
};

struct ConfigConditions {
  ConditionList Conditions;
  BELAY_RECORD(Conditions);

  void Add(Condition condition) { Conditions.push_back(std::move(condition)); }
};

// Tunables for the players whom the conditions select.
struct RemoteConfigContainer {
  ConfigConditions Conditions;
  ConfigList Configs;
  config::LogicalOperator LogicalOperator = config::LogicalOperator::And;
  std::string UniqueId;
  BELAY_RECORD(Conditions, Configs, LogicalOperator, UniqueId);

  const ConditionList& GetConditions() const { return Conditions.Conditions; }
  const std::vector<ConfigItem>& GetConfigs() const { return Configs.Configs; }

  // Whether every value is of its tunable's type. A key that this build does not know is logged and passes.
  bool TryValidate(std::string& error) const;
};

// What a remote record may hold, in all its containers or tests: many times what any needs, and few enough that
// a record is checked and searched quickly.
inline constexpr size_t kMostConfigItems = 2000;
inline constexpr size_t kMostVariants = 200;

// Whether a record holds no more than `most` of what it counts; if not, the error says so.
bool IsWithinBound(size_t count, size_t most, std::string_view what, std::string& error);
size_t CountConfigItems(const std::vector<RemoteConfigContainer>& containers);

// The key's first value in the first container that lists it and accepts the player.
std::optional<std::string> FindConfigValue(const std::vector<RemoteConfigContainer>& containers, ConfigKey key);

struct RemoteConfigData {
  static constexpr const char* kFileName = "RemoteConfigData";

  // In order of priority. Present in a valid record.
  std::optional<std::vector<RemoteConfigContainer>> Items;
  int DataVersion = 0;
  BELAY_RECORD(Items, DataVersion);

  bool TryValidate(std::string& error) const;
};

}  // namespace belay::inline config
