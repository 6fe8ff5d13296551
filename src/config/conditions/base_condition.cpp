/*
 * Turns tagged JSON into condition objects and back, and evaluates single conditions and whole
 * lists. The kClasses table ties each class to its tag name, its kind and its read and write
 * functions; reading looks a row up by name, everything else by the object's dynamic type. Lists
 * are judged through BaseCondition::Process, which turns a failed evaluation into a rejection, so
 * one broken condition does not stop the caller.
 */
#include "config/conditions/base_condition.h"

#include <nlohmann/json.hpp>
#include <typeinfo>

#include "config/conditions/conditions.h"
#include "engine/core/strings.h"

namespace belay::inline config {
namespace {

constexpr std::string_view kTagNamespace = "Modules.Utility.ConfigSystem.Conditions.";
constexpr std::string_view kTagModule = "Belay";

struct ConditionClass {
  std::string_view name;
  std::optional<ABConditionType> kind;
  const std::type_info* type;
  Condition (*read)(const Json&);
  void (*write)(Json&, const BaseCondition&);

  std::string FullName() const { return fmt::format("{}{}", kTagNamespace, name); }
};

// Makes the table row for T. The static_cast in `write` is valid because WriteJson picks the row
// by the object's exact type, so a row never receives another class.
template <class T>
constexpr ConditionClass Class(std::string_view name, std::optional<ABConditionType> kind) {
  const auto read = [](const Json& json) -> Condition {
    const auto condition = std::make_shared<T>();
    condition->ReadFields(json);
    return condition;
  };
  const auto write = [](Json& json, const BaseCondition& base) { static_cast<const T&>(base).WriteFields(json); };
  return {name, kind, &typeid(T), read, write};
}

using Kind = ABConditionType;

// IgnoredCondition needs its row too: ClassOf throws for a class without one, and
// IsForAnotherBuild calls it on any condition in a list. It has no kind, so ConfigsToValidate
// returns an empty list for it.
constexpr ConditionClass kClasses[] = {
    Class<LevelCondition>("LevelCondition", Kind::Level),
    Class<CohortDayCondition>("CohortDayCondition", Kind::CohortDay),
    Class<RelativeCohortDayCondition>("RelativeCohortDayCondition", Kind::RelativeCohortDayCondition),
    Class<VersionCondition>("VersionCondition", Kind::Version),
    Class<ActiveSessionPassedLevelCountCondition>("ActiveSessionPassedLevelCountCondition",
                                                  Kind::ActiveSessionPassedLevelCount),
    Class<ActiveSessionShownInterstitialCountCondition>("ActiveSessionShownInterstitialCountCondition",
                                                        Kind::ActiveSessionShownInterstitialCount),
    Class<NewExistingUserCondition>("NewExistingUserCondition", Kind::NewExistingUser),
    Class<PlatformCondition>("PlatformCondition", Kind::Platform),
    Class<CountryCondition>("CountryCondition", Kind::Country),
    Class<InstallVersionCondition>("InstallVersionCondition", Kind::InstallVersion),
    Class<SegmentationCondition>("SegmentationCondition", Kind::Segmentation),
    Class<CampaignCondition>("CampaignCondition", Kind::CampaignCondition),
    Class<ActiveAssetBundleCondition>("ActiveAssetBundleCondition", Kind::ActiveCatalogVersion),
    Class<IgnoredCondition>("IgnoredCondition", std::nullopt),
};

// typeid on a polymorphic reference yields the dynamic type, so this finds the concrete class
// behind the base. The match is exact: a class derived from a listed one would need its own row.
const ConditionClass& ClassOf(const BaseCondition& condition) {
  for (const ConditionClass& entry : kClasses) {
    if (*entry.type == typeid(condition)) return entry;
  }
  throw std::logic_error("A condition's class is missing from the table");
}

bool Accepts(const Condition& condition) { return condition->Process() == ProcessResult::Success; }

}  // namespace

ProcessResult BaseCondition::Process() const {
  try {
    // Holds may throw, as it does for an operator number outside its enum. The exception ends here
    // and counts as a rejection.
    if (Holds()) return ProcessResult::Success;
  } catch (const std::exception& failure) {
    Log::Error("[conditions] {} rejects, as it cannot be evaluated: {}", ClassOf(*this).name, failure.what());
  }
  return ProcessResult::Reject;
}

std::vector<ABConditionType> BaseCondition::ConfigsToValidate() const {
  const std::optional<ABConditionType> kind = ClassOf(*this).kind;
  return kind ? std::vector{*kind} : std::vector<ABConditionType>{};
}

std::vector<std::string> BaseCondition::GetAllowedConditions() {
  std::vector<std::string> names;
  for (const ConditionClass& entry : kClasses) names.push_back(entry.FullName());
  return names;
}

void ReadJson(const Json& json, Condition& condition) {
  const auto tag = json.find("$type");
  if (tag == json.end() || !tag->is_string()) throw JsonError("a condition needs a $type");
  const std::string& text = tag->get_ref<const std::string&>();
  // Only the part before the comma names the class:
  // "Modules.Utility.ConfigSystem.Conditions.LevelCondition, Belay" gives the name without ",
  // Belay". A tag without a comma is taken whole, and the module after it is not checked.
  const std::string_view name = Trim(std::string_view(text).substr(0, text.find(',')));

  const auto entry = std::ranges::find(kClasses, name, &ConditionClass::FullName);
  if (entry == std::end(kClasses)) Log::Warning("Type '{}' not found or not allowed.", name);
  condition = entry != std::end(kClasses) ? entry->read(json) : std::make_shared<IgnoredCondition>();
}

void WriteJson(Json& json, const Condition& condition) {
  const ConditionClass& entry = ClassOf(*condition);
  json["$type"] = fmt::format("{}, {}", entry.FullName(), kTagModule);
  entry.write(json, *condition);
}

bool ProcessesConditions(const ConditionList& conditions, LogicalOperator logicalOperator) {
  // Mind the inverted result: for one accepting and one rejecting condition this returns true
  // under And, but false under Or. Both calls stop as soon as the outcome is known, so later
  // conditions may go unevaluated.
  if (logicalOperator == LogicalOperator::And) return !std::ranges::all_of(conditions, Accepts);
  if (logicalOperator == LogicalOperator::Or) return std::ranges::none_of(conditions, Accepts);
  Log::Error("[conditions] A list rejects, as its operator {} is unknown", static_cast<int>(logicalOperator));
  // An operator number outside the enum can arrive from JSON, and it rejects even an empty list.
  return true;
}

bool IsForAnotherBuild(const ConditionList& conditions) {
  return std::ranges::any_of(conditions, [](const Condition& condition) {
    const std::optional<Kind> kind = ClassOf(*condition).kind;
    // For example, a version condition of GreaterOrEqual 50 makes this true on build 40. Other
    // kinds are ignored, as their answer depends on the player and not on the build.
    return (kind == Kind::Platform || kind == Kind::Version) && !Accepts(condition);
  });
}

}  // namespace belay::inline config
