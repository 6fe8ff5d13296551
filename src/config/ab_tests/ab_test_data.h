#pragma once

#include "config/remote/remote_config_data.h"

namespace belay::inline config {

struct ABTestVariant {
  int VariantID = 0;
  float Weight = 0;
  std::vector<RemoteConfigContainer> ConfigItems;
  BELAY_RECORD(VariantID, Weight, ConfigItems);
};

struct ABTestItem {
  std::string Name;
  std::string UniqueKey;
  // The share of players who take part, 0 to 1.
  float ParticipationRatio = 0;
  std::vector<ABTestVariant> Variants;
  ConditionList Conditions;
  config::LogicalOperator LogicalOperator = config::LogicalOperator::And;
  int Version = 0;
  BELAY_RECORD(Name, UniqueKey, ParticipationRatio, Variants, Conditions, LogicalOperator, Version);

  // What the player's draw and variant are stored under.
  std::string GetUniqueName() const { return UniqueKey + Name; }
};

struct ABTestData {
  static constexpr const char* kFileName = "ABTestData";

  // In order of priority. Present in a valid record.
  std::optional<std::vector<ABTestItem>> Items;
  BELAY_RECORD(Items);

  bool TryValidate(std::string& error) const;
};

}  // namespace belay::inline config
