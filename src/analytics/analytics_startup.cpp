/*
 * Holds the launch side of Analytics. InitInternal adds a Host, which reports the player's
 * retention when it starts and ticks the platforms on each update. It also registers Initialize,
 * which starts attribution if consent allows it and announces the player's id. Attribution answers
 * later, through the two conversion callbacks. GetInstallDate gives the moment from which the days
 * of retention are counted.
 */
#include "analytics/analytics.h"
#include "analytics/analytics_manager.h"
#include "analytics/attribution_helper.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/backend/country_helper.h"
#include "framework/consent/consent_helper.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/persistence/vanu_id_helper.h"
#include "framework/sdk_keys/sdk_key_manager.h"
#include "framework/startup/initializer.h"
#include "sdk/attribution.h"

namespace belay::inline analytics {
namespace {

constexpr PersistedItem<int64_t> kInstallTime{"vanu_install_ts", -1};
constexpr PersistedItem<int> kLastRetainedDay{"vanu_last_cluster_date", -1};
constexpr int kSecondsPerDay = 86'400;
constexpr int kLastMilestoneDay = 60;

void OnConversionDataSuccess(const std::string& conversionData) {
  AnalyticsManager::SendEvent("on_conversion_callback", {}, {{"conversion_data", conversionData}});
  sdk::Attribution::Log("onConversionDataSuccess", conversionData);
  AttributionHelper::OnConversionDataSuccess(conversionData);
}

void OnConversionDataFail(const std::string& error) { sdk::Attribution::Log("onConversionDataFail", error); }

// Without the player's consent attribution never starts, and hears neither the player's id nor anything else.
void StartAttribution() {
  const std::string& id = VanuIdHelper::GetID();
  const bool isAllowed = !ConsentHelper::IsWithheld(ConsentPurpose::Attribution);
  if (isAllowed) {
    sdk::Attribution::Start(SDKKeyManager::GetValueForKey(SDKSettingsKey::AttributionSDKKey).value_or(""),
                            {OnConversionDataSuccess, OnConversionDataFail});
  } else {
    sdk::Attribution::Stop();
  }
  // The platforms get the id in either case; this consent governs just the attribution SDK.
  Analytics::SetUserId(id);
  if (isAllowed) sdk::Attribution::SetCustomerUserId(id);
  AnalyticsManager::SendEvent("account_link", {{"user_id", id},
                                               {"attribution_id", isAllowed ? sdk::Attribution::InstallId() : ""},
                                               {"country_code", CountryHelper::GetCountryCode()}});
}

void Initialize(const InitializeCallback& callback) {
  static bool isInitialized = false;
  // A repeated call skips the start but still answers its callback.
  if (!std::exchange(isInitialized, true)) {
    Log::Info("[analytics] init");
    // A failure is logged and goes no further, so that the callback below still reports this item
    // as done.
    try {
      StartAttribution();
    } catch (const std::exception& exception) {
      Log::Error("Error while initalizing Analytics Core {}", exception.what());
    }
  }
  callback(InitializableType::AnalyticsCore);
}

void SendRetention() {
  // Whole days, rounded down: 86,399 seconds after the install is day 0, and 172,800 seconds is
  // day 2.
  const auto days = static_cast<int>((WallClock::Seconds() - Analytics::GetInstallDate()) / kSecondsPerDay);
  // Day 0 and days past 60 send nothing, and a second start on the same day is not counted again.
  // A day without a start is skipped, not made up for.
  if (days < 1 || days > kLastMilestoneDay || days == PersistenceManager::Get(kLastRetainedDay)) return;
  // Comes before the day is stored, so that a day refused here can still be reported if consent is
  // given and the game starts again.
  if (ConsentHelper::IsWithheld(ConsentPurpose::Attribution)) return;
  PersistenceManager::Set(kLastRetainedDay, days);
  sdk::Attribution::SendEvent(fmt::format("mmp_user_retained_d{}", days));
}

}  // namespace

class Analytics::Host final : public Component {
  void OnStart() override { SendRetention(); }
  void OnUpdate() override { UpdatePlatforms(Time::DeltaTime()); }
};

void Analytics::InitInternal() {
  Log::Info("[analytics] internal init");
  Scenes::PersistentRoot().AddChild("AnalyticsGO").Add<Host>();
  Initializer::AddToInitializables({InitializableType::AnalyticsCore, {}, Initialize});
}

int64_t Analytics::GetInstallDate() {
  // The default of -1 marks an install time that is not stored yet.
  if (PersistenceManager::Get(kInstallTime) < 0) {
    PersistenceManager::Set(kInstallTime, WallClock::Seconds());
  }
  return PersistenceManager::Get(kInstallTime);
}

}  // namespace belay::inline analytics
