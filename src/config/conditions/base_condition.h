#pragma once

#include <memory>
#include <vector>

#include "engine/core/record.h"

namespace belay::inline config {

enum class ProcessResult { Success, Reject };

// These three read any number, so that a bad operator spoils its own condition and not the whole record.
enum class LogicalOperator { And, Or };
enum class InclusiveOperator { In, NotIn };
enum class NumericOperator { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

template <class E>
concept ConditionOperator =
    std::same_as<E, LogicalOperator> || std::same_as<E, InclusiveOperator> || std::same_as<E, NumericOperator>;

template <ConditionOperator E>
void ReadJson(const Json& json, E& value) {
  int number = 0;
  engine::ReadJson(json, number);
  value = static_cast<E>(number);
}
template <ConditionOperator E>
void WriteJson(Json& json, E value) {
  engine::WriteJson(json, static_cast<int>(value));
}

BELAY_ENUM(ABConditionType, Version, Platform, Level, NewExistingUser = 5, Country, CohortDay, Segmentation,
           EcpmSegmentation, InstallVersion, ActiveSessionPassedLevelCount, ActiveSessionShownInterstitialCount,
           RelativeCohortDayCondition, CampaignCondition, ActiveCatalogVersion);

// Selects players. It looks at the player afresh at every call.
struct BaseCondition {
  virtual ~BaseCondition() = default;

  // A condition that cannot be evaluated is logged and rejects.
  ProcessResult Process() const;
  virtual bool TryValidate() const { return true; }
  std::vector<ABConditionType> ConfigsToValidate() const;

  // The full names that a "$type" tag may give.
  static std::vector<std::string> GetAllowedConditions();

 private:
  virtual bool Holds() const = 0;
};

using Condition = std::shared_ptr<const BaseCondition>;
using ConditionList = std::vector<Condition>;

// "$type" picks the class. A name that is not allowed gives an IgnoredCondition; no tag at all is an error.
void ReadJson(const Json& json, Condition& condition);
void WriteJson(Json& json, const Condition& condition);

// True when the list REJECTS the player. An empty list accepts under And and rejects under Or.
bool ProcessesConditions(const ConditionList& conditions, LogicalOperator logicalOperator);

// Whether a platform or version condition rejects, whatever the list's operator. What such a list guards is meant for
// another build, and is not held to this one's tunables.
bool IsForAnotherBuild(const ConditionList& conditions);

}  // namespace belay::inline config
