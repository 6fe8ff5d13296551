/*
 * Holds back a start-up step until attribution data has arrived, has failed or is given up on.
 * Init queues the step; when the step runs, Initialize either completes at once or parks its
 * callback in the one shared Gate. From there a success or failure report, the timer or a level
 * win runs that callback. The outcome is saved as three texts, so a later launch finds them and
 * does not wait. Init has to run before the step does, because Initialize reads the waiting mode
 * that Init chose.
 */
#include "analytics/attribution_helper.h"

#include "analytics/analytics_manager.h"
#include "engine/core/routine.h"
#include "engine/storage/preferences.h"
#include "framework/consent/consent_helper.h"
#include "framework/events/game_controller_data.h"
#include "framework/events/game_event_hub.h"
#include "framework/game_hooks.h"
#include "framework/persistence/persistence_manager.h"
#include "framework/startup/initializer.h"

namespace belay::inline analytics {
namespace {

struct PersistedTypes {
  static constexpr PersistedItem<std::string> CONVERSION_DATA_CAMPAIGN_KEY{"conversion_data_attr_campaign"};
  static constexpr PersistedItem<std::string> CONVERSION_DATA_KEY{"conversion_data_attr"};
  static constexpr PersistedItem<std::string> CONVERSION_MEDIA_SOURCE_KEY{"conversion_media_source_attr"};
};

constexpr int kLevelLimit = 4;
constexpr float kTimeoutSeconds = 10;
// Before start-up, the reported duration counts from the year 1.
constexpr int64_t kYearOneMilliseconds = -62'135'596'800'000;

// One instance serves the whole process. The callback stays empty until Initialize has to wait,
// and initMilliseconds stays empty until Initialize runs, so each also tells how far start-up had
// got when an answer came.
struct Gate {
  bool isHandled = false;
  bool waitsWithoutLimit = false;
  InitializeCallback callback;
  std::optional<int64_t> initMilliseconds;
};

Gate& State() {
  static Gate gate;
  return gate;
}

void OnConversionDataHandle() {
  Gate& gate = State();
  // Started at 5,000 ms and answered at 7,500 ms, this gives 2,500, which is sent as 2.5 seconds.
  // The cast to double comes before the division and keeps the fraction.
  const int64_t milliseconds = WallClock::Milliseconds() - gate.initMilliseconds.value_or(kYearOneMilliseconds);
  AnalyticsManager::SendEvent("conversion_data_received",
                              {{"duration", TimeSpan{static_cast<double>(milliseconds) / 1000}},
                               {"isCalledBeforeInit", !gate.initMilliseconds},
                               {"isCallNull", !gate.callback}});
  // An answer can come before Initialize has run. The flag then lets Initialize complete at once
  // instead of waiting for an answer that has already passed.
  gate.isHandled = true;
  Invoke(gate.callback, InitializableType::Attribution);
}

void OnTimeout() {
  // An answer does not cancel the timer, so it still fires afterwards. Without this check it would
  // overwrite freshly stored data with "empty".
  if (State().isHandled) return;
  AnalyticsManager::SendEvent("on_conversion_data_timeout");
  AttributionHelper::SetConversionDataToEmpty();
  InvokeOnce(State().callback, InitializableType::Attribution);
}

void OnLevelSuccess(const Parameters& parameters) {
  // Only a win at index 4 itself gives up; wins at 3 or 5 pass by.
  if (AttributionHelper::IsValueSet() || GameParameters::LevelIndex.Get(parameters) != kLevelLimit) return;
  // The texts are stored before the failure is reported, so that IsValueSet is already true when
  // the waiting callback runs.
  AttributionHelper::SetConversionDataToEmpty();
  AttributionHelper::OnConversionDataFail("LEVEL_TIMEOUT");
}

void Initialize(const InitializeCallback& callback) {
  Gate& gate = State();
  // Taken before the early return, so that an answer that comes later still reports a real
  // duration.
  gate.initMilliseconds = WallClock::Milliseconds();
  // Attribution that the player did not allow never starts, so nothing will come to wait for.
  const bool nothingToCome = ConsentHelper::IsWithheld(ConsentPurpose::Attribution);
  if (AttributionHelper::IsValueSet() || gate.isHandled || nothingToCome)
    return callback(InitializableType::Attribution);
  gate.callback = callback;
  // Without the timer, a wait that gets no answer is ended by OnLevelSuccess.
  if (!gate.waitsWithoutLimit) CallAfter(kForever, kTimeoutSeconds, OnTimeout);
}

// A missing key is empty text; only a null is nothing.
std::optional<std::string> TextOf(const Parameters& data, std::string_view key) {
  const Value* value = data.Find(key);
  if (!value) return "";
  return value->IsNull() ? std::nullopt : std::optional(value->ToText());
}

// True when the data names a new campaign and its media source.
bool Store(const std::string& conversionData) {
  const auto data = FromJson<Parameters>(conversionData);
  const std::optional<std::string> campaign = TextOf(data, "campaign");
  // Both sides are optionals, so a null campaign matches an absent stored one but not a stored
  // empty text. When "summer" is stored and "summer" arrives again, nothing is written or sent.
  if (campaign == AttributionHelper::GetConversionDataCampaign()) return false;
  // Campaign and raw data are saved even if the media source turns out to be empty. Returning
  // false then leaves the gate to the timer or the level win.
  PersistenceManager::Set(PersistedTypes::CONVERSION_DATA_CAMPAIGN_KEY, campaign.value_or(""));
  PersistenceManager::Set(PersistedTypes::CONVERSION_DATA_KEY, conversionData);

  const std::string mediaSource = TextOf(data, "media_source").value_or("");
  if (mediaSource.empty()) {
    Log::Info("Media source is empty");
    return false;
  }
  PersistenceManager::Set(PersistedTypes::CONVERSION_MEDIA_SOURCE_KEY, mediaSource);

  Parameters parameters;
  // Nulls are left out of the event only; the raw text saved above still has them.
  for (const auto& [key, value] : data) {
    if (!value.IsNull()) parameters.Set(key, value);
  }
  AnalyticsManager::SendEvent("on_conversion_data_success", std::move(parameters));
  return true;
}

}  // namespace

void AttributionHelper::Init() {
  if (!IsValueSet()) {
    // Index 3 waits without a limit, index 4 gets the timer. When the values are already set the
    // flag stays false, and Initialize completes at once.
    State().waitsWithoutLimit = Hooks().levelIndex() < kLevelLimit;
    GameEventHubHelper::Register(kForever, GameEventType::LevelSuccess,
                                 {.distribute = OnLevelSuccess, .name = &kHubName});
  }
  const InitializationMode mode =
      State().waitsWithoutLimit ? InitializationMode::UnHoldLoadingScreen : InitializationMode::HoldLoadingScreen;
  Initializer::AddToInitializables(
      {InitializableType::Attribution, {InitializableType::AnalyticsCore}, Initialize, mode});
}

// The placeholder "empty" is itself a text of five letters, so giving up counts as set and later
// launches do not wait again.
bool AttributionHelper::IsValueSet() { return !GetConversionData().empty() && !GetConversionMediaSource().empty(); }

std::string AttributionHelper::GetConversionData() {
  return PersistenceManager::Get(PersistedTypes::CONVERSION_DATA_KEY);
}

std::optional<std::string> AttributionHelper::GetConversionDataCampaign() {
  // The optional leaves room for no value at all, which the comparison in Store tells apart from
  // an empty text.
  return Preferences::GetValue(PersistedTypes::CONVERSION_DATA_CAMPAIGN_KEY.Key).As<std::string>();
}

std::string AttributionHelper::GetConversionMediaSource() {
  return PersistenceManager::Get(PersistedTypes::CONVERSION_MEDIA_SOURCE_KEY);
}

void AttributionHelper::OnConversionDataSuccess(const std::string& conversionData) {
  try {
    if (!Store(conversionData)) return;
  } catch (const JsonError& error) {
    // Malformed data still counts as an answer: after the report, control goes on to open the
    // gate.
    AnalyticsManager::SendEvent("on_conversion_data_exception", {{"error", error.what()}});
  }
  OnConversionDataHandle();
}

void AttributionHelper::OnConversionDataFail(const std::string& error) {
  AnalyticsManager::SendEvent("on_conversion_data_fail", {{"error", error}});
  OnConversionDataHandle();
}

void AttributionHelper::SetConversionDataToEmpty() {
  PersistenceManager::Set(PersistedTypes::CONVERSION_DATA_CAMPAIGN_KEY, "empty");
  PersistenceManager::Set(PersistedTypes::CONVERSION_DATA_KEY, "empty");
  PersistenceManager::Set(PersistedTypes::CONVERSION_MEDIA_SOURCE_KEY, "empty");
}

}  // namespace belay::inline analytics
