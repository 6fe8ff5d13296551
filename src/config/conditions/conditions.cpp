/*
 * Decides for each kind of condition whether the current player matches. Most compare a live
 * number, such as the level index or the cohort day, with a configured one through Compare. The
 * others look up the player's country, installed versions, segment, campaign or content catalog.
 * Errors are thrown and not handled in Holds, as BaseCondition::Process turns them into a logged
 * rejection.
 */
#include "config/conditions/conditions.h"

#include "analytics/attribution_helper.h"
#include "config/config_data_validator.h"
#include "engine/core/strings.h"
#include "framework/backend/country_helper.h"
#include "framework/content/remote_content_system.h"
#include "framework/engagement/retention_helper.h"
#include "framework/game_hooks.h"
#include "framework/version/version_helper.h"

namespace belay::inline config {
namespace {

struct AdCampaign {
  std::optional<std::string> Name;
  std::optional<std::string> mediaSource;
  BELAY_RECORD(Name, mediaSource);
};

struct AdCampaigns {
  std::optional<std::vector<AdCampaign>> CampaignGroups;
  BELAY_RECORD(CampaignGroups);
};

// The literal word "empty" counts as no value, just like a missing or blank text.
bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty() || text == "empty"; }

// The player's number is the left operand: GreaterOrEqual with 10 configured selects players at 10
// and above. The throw at the end is reached for operator numbers outside the enum, which JSON can
// supply.
bool Compare(int current, NumericOperator comparison, int configured) {
  switch (comparison) {
    case NumericOperator::Equal: return current == configured;
    case NumericOperator::NotEqual: return current != configured;
    case NumericOperator::Greater: return current > configured;
    case NumericOperator::Less: return current < configured;
    case NumericOperator::GreaterOrEqual: return current >= configured;
    case NumericOperator::LessOrEqual: return current <= configured;
  }
  throw std::out_of_range(fmt::format("unknown operator {}", static_cast<int>(comparison)));
}

}  // namespace

bool LevelCondition::Holds() const { return Compare(Hooks().levelIndex(), Operator, Level); }

bool CohortDayCondition::Holds() const { return Compare(RetentionHelper::GetCohortDay(), Operator, Day); }

bool RelativeCohortDayCondition::Holds() const {
  return Compare(RetentionHelper::GetRelativeCohortDay(), Operator, Day);
}

bool VersionCondition::Holds() const { return Compare(VersionHelper::Version(), Operator, Version); }

bool ActiveSessionPassedLevelCountCondition::Holds() const {
  return Compare(Hooks().sessionPassedLevelCount(), Operator, PlayCount);
}

bool ActiveSessionShownInterstitialCountCondition::Holds() const {
  return Compare(Hooks().sessionInterstitialCount(), Operator, ShownInterCount);
}

bool NewExistingUserCondition::Holds() const {
  switch (VersionHelper::GetSessionVersionStatus()) {
    case SessionVersionStatus::NewInstall: return ForNewUsers;
    case SessionVersionStatus::NoChange:
    case SessionVersionStatus::Updated: return ForExistingUsers;
    // An undetermined status rejects even when both flags are set.
    case SessionVersionStatus::NotDetermined: return false;
  }
  return false;
}

bool PlatformCondition::Holds() const { return EnabledForAndroid; }

bool CountryCondition::Holds() const {
  const std::string code = CountryHelper::GetCountryCode().value_or("");
  // An unknown country is an empty code and rejects at once, so that a blank piece in the list
  // cannot match it.
  return !code.empty() && std::ranges::count(Split(CountryCodes, ','), code) > 0;
}

bool InstallVersionCondition::Holds() const {
  return std::ranges::any_of(Split(VersionNumber, ','), [](std::string_view entry) {
    // An entry that is not a number is skipped and the rest still count: "12,x,15" asks about 12
    // and 15.
    const std::optional<int> version = ConfigParseHelper::ParseToInt(entry);
    return version && VersionHelper::IsUserInstalledTheVersion(*version);
  });
}

bool SegmentationCondition::Holds() const {
  return SegmentationHelper::GetPlayerSegment(SegmentGroup).Segment == PlayerSegment;
}

bool CampaignCondition::TryValidate() const {
  try {
    return FromJson<AdCampaigns>(value).CampaignGroups.has_value();
  } catch (const JsonError& error) {
    Log::Error("Failed to validate AdCampaigns: {}", error.what());
    return false;
  }
}

bool CampaignCondition::Holds() const {
  // Checked first, because an unknown operator would otherwise behave like NotIn when a group
  // matches.
  if (_inclusiveOperator != InclusiveOperator::In && _inclusiveOperator != InclusiveOperator::NotIn) {
    throw std::out_of_range(fmt::format("unknown operator {}", static_cast<int>(_inclusiveOperator)));
  }
  const std::optional<std::string> campaign = AttributionHelper::GetConversionDataCampaign();
  const std::string source = AttributionHelper::GetConversionMediaSource();
  // The text is parsed again at each call. value_or returns a vector of its own, which the loop
  // keeps alive after the parsed record is gone.
  for (const AdCampaign& group : FromJson<AdCampaigns>(value).CampaignGroups.value_or(std::vector<AdCampaign>{})) {
    // The first matching group decides. For a player from campaign "A" and source "B", a group of
    // "A" and "B" accepts under In and rejects under NotIn.
    if (group.Name == campaign && group.mediaSource == source) return _inclusiveOperator == InclusiveOperator::In;
    // One empty side on each part is enough here, and the operator plays no role: a player without
    // attribution is accepted under NotIn too.
    if ((IsEmpty(group.Name) || IsEmpty(group.mediaSource)) && (IsEmpty(campaign) || IsEmpty(source))) return true;
  }
  return false;
}

bool ActiveAssetBundleCondition::Holds() const { return RemoteContentSystem::CatalogVersion() == BundleID; }

}  // namespace belay::inline config
