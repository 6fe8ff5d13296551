#pragma once

#include "analytics/segmentation/segmentation_helper.h"
#include "config/conditions/base_condition.h"

// A new class also needs its row in base_condition.cpp.
namespace belay::inline config {

struct LevelCondition final : BaseCondition {
  int Level = 0;
  NumericOperator Operator = NumericOperator::Equal;
  BELAY_RECORD(Level, Operator);
  bool Holds() const override;
};

// UTC midnights since the install.
struct CohortDayCondition final : BaseCondition {
  int Day = 0;
  NumericOperator Operator = NumericOperator::Equal;
  BELAY_RECORD(Day, Operator);
  bool Holds() const override;
};

// Whole 24-hour spans since the install.
struct RelativeCohortDayCondition final : BaseCondition {
  int Day = 0;
  NumericOperator Operator = NumericOperator::Equal;
  BELAY_RECORD(Day, Operator);
  bool Holds() const override;
};

struct VersionCondition final : BaseCondition {
  int Version = 0;
  NumericOperator Operator = NumericOperator::Equal;
  BELAY_RECORD(Version, Operator);
  bool Holds() const override;
};

struct ActiveSessionPassedLevelCountCondition final : BaseCondition {
  int PlayCount = 0;
  NumericOperator Operator = NumericOperator::Equal;
  BELAY_RECORD(PlayCount, Operator);
  bool Holds() const override;
};

struct ActiveSessionShownInterstitialCountCondition final : BaseCondition {
  int ShownInterCount = 0;
  NumericOperator Operator = NumericOperator::Equal;
  BELAY_RECORD(ShownInterCount, Operator);
  bool Holds() const override;
};

struct NewExistingUserCondition final : BaseCondition {
  bool ForNewUsers = false;
  bool ForExistingUsers = false;
  BELAY_RECORD(ForNewUsers, ForExistingUsers);
  bool Holds() const override;
};

struct PlatformCondition final : BaseCondition {
  bool EnabledForIOS = false;
  bool EnabledForAndroid = false;
  BELAY_RECORD(EnabledForIOS, EnabledForAndroid);
  bool Holds() const override;
};

// Exact codes between commas, with no blanks: "DE,FR".
struct CountryCondition final : BaseCondition {
  std::string CountryCodes;
  BELAY_RECORD(CountryCodes);
  bool Holds() const override;
};

// Build numbers between commas, of which the player must have run one.
struct InstallVersionCondition final : BaseCondition {
  std::string VersionNumber;
  BELAY_RECORD(VersionNumber);
  bool Holds() const override;
};

struct SegmentationCondition final : BaseCondition {
  analytics::SegmentGroup SegmentGroup = analytics::SegmentGroup::Cohort;
  analytics::PlayerSegment PlayerSegment = analytics::PlayerSegment::NonPayer;
  BELAY_RECORD(SegmentGroup, PlayerSegment);
  bool Holds() const override;
};

// `value` is JSON: {"CampaignGroups": [{"Name": ..., "mediaSource": ...}]}. A group with an empty side selects the
// players without attribution. NotIn only turns a match into a rejection: who matches no group is rejected too.
struct CampaignCondition final : BaseCondition {
  std::string value = "{}";
  InclusiveOperator _inclusiveOperator = InclusiveOperator::In;
  BELAY_RECORD(value, _inclusiveOperator);
  bool TryValidate() const override;
  bool Holds() const override;
};

// The catalog version in use equals BundleID, whatever the operator.
struct ActiveAssetBundleCondition final : BaseCondition {
  std::string BundleID;
  NumericOperator Operator = NumericOperator::Equal;
  BELAY_RECORD(BundleID, Operator);
  bool Holds() const override;
};

// Stands for a class that this build does not know.
struct IgnoredCondition final : BaseCondition {
  void ReadFields(const Json&) {}
  void WriteFields(Json&) const {}
  bool Holds() const override { return false; }
};

}  // namespace belay::inline config
