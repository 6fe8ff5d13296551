/*
 * Assigns the player to A/B tests, stores the result in preferences and serves the chosen
 * variant's config values. At initialization, ProcessABTests settles the assignment, an analytics
 * event reports it, and GetABValue is then registered as a config provider. Assignments are stored
 * per test under its unique name, and the name of the last assigned test is persisted separately.
 * Lookups and status texts walk the tests in list order, so an earlier test goes before a later
 * one.
 */
#include "config/ab_tests/ab_helper.h"

#include "analytics/analytics_manager.h"
#include "analytics/attribution_helper.h"
#include "analytics/segmentation/segmentation_helper.h"
#include "config/ab_tests/ab_test_data.h"
#include "config/config_system.h"
#include "config/remote/remote_config_fetcher.h"
#include "config/remote/remote_config_helper.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "framework/backend/country_helper.h"
#include "framework/engagement/retention_helper.h"
#include "framework/game_hooks.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/version/version_helper.h"

namespace belay::inline config {
namespace {

constexpr int kUnassigned = -1;

struct PersistedTypes {
  static constexpr PersistedItem<std::string> ActiveABTestName{"active_ab_test_name", ""};
};

const ABTestData* ABData() {
  static SettledRecord<ABTestData> record(ABHelper::REMOTE_CONFIG_KEY, false);
  return record.Get();
}

// Without test data this is an empty span, so callers can loop without a null check. Items is
// dereferenced unchecked because ABTestData::TryValidate refuses a record that lacks it.
std::span<const ABTestItem> Tests() { return ABData() ? std::span(*ABData()->Items) : std::span<const ABTestItem>(); }

int VariantOf(const ABTestItem& test) { return ABHelper::GetVariantId(test.GetUniqueName()); }

// The draw is kept, so that a change of the ratio moves the same players in and out.
bool CanParticipate(const ABTestItem& test) {
  // The default of -1 marks a draw that was never made. A kept draw of 0.15 takes part at a ratio
  // of 0.2, not at 0.1, and again once the ratio returns to 0.2.
  const std::string key = ABHelper::GetFixedRandomValueKey(test.GetUniqueName());
  if (Preferences::GetFloat(key, -1) < 0) Preferences::SetFloat(key, Random::Game().Value());
  return Preferences::GetFloat(key) < test.ParticipationRatio;
}

bool TryProcessABItem(const ABTestItem& test) {
  if (!CanParticipate(test)) {
    ABHelper::SetABVariantId(test.GetUniqueName(), kUnassigned);
    return false;
  }
  // ProcessesConditions returns true for a rejection. Nothing is stored in that case, so the
  // conditions are tried afresh at a later start, while the participation draw stays as it is.
  if (ProcessesConditions(test.Conditions, test.LogicalOperator)) return false;
  ABHelper::SetABVariantId(test.GetUniqueName(), ABHelper::GetWeightedRandomVariant(test.Variants));
  return true;
}

// Leaves everything alone while the active test is still in the data. Once that test has gone, its
// name is cleared and the list is searched from the top. The first test that accepts the player
// becomes active and ends the search, which is what limits a start to one new assignment.
void ProcessABTests() {
  if (Tests().empty()) return;
  if (const std::string active = PersistenceManager::Get(PersistedTypes::ActiveABTestName); !active.empty()) {
    if (std::ranges::count(Tests(), active, &ABTestItem::GetUniqueName) > 0) return;
    PersistenceManager::Set(PersistedTypes::ActiveABTestName, "");
  }
  for (const ABTestItem& test : Tests()) {
    // A stored variant stops the whole search, not just this test. An assigned player is therefore
    // never drawn again for it, and the tests further down stay closed as long as it remains in
    // the data.
    if (ABHelper::IsValueAssignedForAB(test.GetUniqueName())) return;
    if (TryProcessABItem(test)) return PersistenceManager::Set(PersistedTypes::ActiveABTestName, test.GetUniqueName());
  }
}

void SendABProcessValues() {
  AnalyticsManager::SendEvent("ab_process", {{"country_code", CountryHelper::GetCountryCode()},
                                             {"ab_values", ABHelper::GetABStatusString()},
                                             {"attribution", AttributionHelper::GetConversionDataCampaign()},
                                             {"attribution_source", AttributionHelper::GetConversionMediaSource()},
                                             {"level_index", std::to_string(Hooks().levelIndex())},
                                             {"cohort", std::to_string(RetentionHelper::GetCohortDay())},
                                             {"existing_user", EnumName(VersionHelper::GetSessionVersionStatus())},
                                             {"platform_condition", "android"},
                                             {"segmentation", SegmentationHelper::ParseSegmentationDataToString()},
                                             {"version", std::to_string(VersionHelper::Version())},
                                             {"user_id", VanuIdHelper::GetID()}});
}

void AddToAnyEventParameters(Parameters& parameters) {
  // Until the fetch has succeeded, -3 fills all five fields, which keeps this state apart from -1
  // for no assignment and -2 for no test data.
  parameters.Set("ab_values", RemoteConfigFetcher::HasSucceeded() ? ABHelper::GetABStatusString() : "-3:-3:-3:-3:-3");
}

void AddToAnyEventCustomParameters(Parameters& parameters) {
  // For "k:n:3:7:1$k2:n2:1:7:0" the pieces are k, n, 3, 7 and 1. The fallback status also has five
  // fields, so the at() calls below find their piece even when no test is assigned.
  const std::string status = ABHelper::GetABStatusString();
  // These keys name the first assigned test; any others follow it in the text after a "$".
  const std::vector<std::string_view> pieces = Split(Split(status, '$').front(), ':');
  for (size_t i = 0; const char* key : {"ab_unique_id", "ab_name", "ab_version", "ab_remote_version", "ab_group"}) {
    parameters.Set(key, pieces.at(i++));
  }
}

void Initialize(InitializeCallback callback) {
  // The order matters: the event must report the assignment just made, and the provider should
  // answer only once the variants are settled. The callback comes last because it marks this step
  // as done.
  ProcessABTests();
  SendABProcessValues();
  ConfigSystem::AddConfigValueProvider(ABHelper::GetABValue);
  callback(InitializableType::ABTesting);
}

}  // namespace

void ABHelper::InitBeforeLoad() {
  using Type = InitializableType;
  AnalyticsManager::GatherAnyEventParameters.Subscribe(kForever, AddToAnyEventParameters);
  AnalyticsManager::GatherAnyEventCustomParameters.Subscribe(kForever, AddToAnyEventCustomParameters);
  // The prerequisites come first because the tests are remote data and their conditions read the
  // attribution campaign and the content's catalog version.
  Initializer::AddToInitializables({Type::ABTesting,
                                    {Type::RemoteConfig, Type::Attribution, Type::RemoteContent},
                                    Initialize,
                                    Initializer::GetInitializationModeForDynamics()});
}

std::optional<std::string> ABHelper::GetABValue(ConfigKey key) {
  for (const ABTestItem& test : Tests()) {
    const int id = VariantOf(test);
    const auto variant = std::ranges::find(test.Variants, id, &ABTestVariant::VariantID);
    // An unassigned test is skipped, and so is a stored variant that the data no longer lists. A
    // variant without this key also passes the question on to the next test.
    if (id < 0 || variant == test.Variants.end()) continue;
    if (auto value = FindConfigValue(variant->ConfigItems, key)) return value;
  }
  return std::nullopt;
}

std::string ABHelper::GetABStatusString() {
  const int dataVersion = RemoteConfigDataHelper::GetRemoteConfigDataVersion();
  std::vector<std::string> entries;
  for (const ABTestItem& test : Tests()) {
    if (VariantOf(test) == kUnassigned) continue;
    entries.push_back(
        fmt::format("{}:{}:{}:{}:{}", test.UniqueKey, test.Name, test.Version, dataVersion, VariantOf(test)));
  }
  // The data version stays real even without an assignment: with version 7 the text is
  // "-1:-1:-1:7:-1", or "-2:-2:-2:7:-2" when there is no test data.
  return entries.empty() ? fmt::format("{0}:{0}:{0}:{1}:{0}", ABData() ? -1 : -2, dataVersion) : Join(entries, "$");
}

std::string ABHelper::GetActiveABVariant() {
  for (const ABTestItem& test : Tests()) {
    if (VariantOf(test) != kUnassigned) return std::to_string(VariantOf(test));
  }
  return ABData() ? "-1" : "-2";
}

// Picks a variant in proportion to its weight; the weights need not add up to 1. With weights 1
// and 3, a random value of 0.5 gives a draw of 2, which passes the first sum of 1 and stops at the
// second, 4. A value of 0.75 gives a draw of exactly 1 and picks the first.
int ABHelper::GetWeightedRandomVariant(const std::vector<ABTestVariant>& variants) {
  float total = 0;
  for (const ABTestVariant& variant : variants) total += variant.Weight;
  // Summed in the same order as the total, so that rounding cannot leave the draw beyond the last variant.
  const float draw = (1 - Random::Game().Value()) * total;
  float reached = 0;
  for (const ABTestVariant& variant : variants) {
    reached += variant.Weight;
    if (draw <= reached) return variant.VariantID;
  }
  return 0;
}

int ABHelper::GetVariantId(const std::string& name) {
  return Preferences::GetInt(GetABPersistenceKey(name), kUnassigned);
}

void ABHelper::SetABVariantId(const std::string& name, int value) {
  Preferences::SetInt(GetABPersistenceKey(name), value);
}

int ABHelper::ABVariant() {
  const std::string active = PersistenceManager::Get(PersistedTypes::ActiveABTestName);
  return active.empty() ? kUnassigned : GetVariantId(active);
}

void ABHelper::SetABVariant(int value) {
  const std::string active = PersistenceManager::Get(PersistedTypes::ActiveABTestName);
  // Without an active test the value is dropped, as there is no name to store it under.
  if (!active.empty()) SetABVariantId(active, value);
}

void ABHelper::DebugAbTests() {
  if (!ABData()) Log::Info("No AB Tests found");
  for (const ABTestItem& test : Tests()) {
    Log::Info("AB Test: {}", test.GetUniqueName());
    Log::Info("Value : {}", Preferences::GetFloat(GetFixedRandomValueKey(test.GetUniqueName())));
  }
}

}  // namespace belay::inline config
