/*
 * Checks when the attribution step of start-up opens and what it reports on the way. A conversion
 * record is written into the scratch folder, the level comes from a hook, and then time is stepped
 * or wins are triggered until the gate opens. Both runs of a test share the folder, so the second
 * meets what the first one stored.
 */
#include "analytics/analytics_fixture.h"
#include "analytics/attribution_helper.h"
#include "engine/core/files.h"
#include "framework/events/game_event_hub.h"
#include "framework/game_hooks.h"

namespace belay::test {
namespace {

class AttributionGate : public AnalyticsDevice {
 protected:
  static void StartAtLevel(int level) {
    // Set before Init and StartUp, so that the level can be read from the first moment.
    Hooks().levelIndex = [level] { return level; };
    AttributionHelper::Init();
    StartUp();
  }
  static bool IsOpen() { return Initializer::IsInitCompleted(InitializableType::Attribution); }
  static bool HoldsLoading() {
    return Initializer::GetInitializationModeForType(InitializableType::Attribution) ==
           InitializationMode::HoldLoadingScreen;
  }
};

TEST_F(AttributionGate, ACampaignIsStoredAndReportedOnce) {
  WriteFile(folder.path / "conversion_data.json", R"({"campaign":"spring","adset":null,"media_source":"video"})");
  Run([] {
    StartAtLevel(1);
    EXPECT_FALSE(HoldsLoading() || IsOpen());
    StepSeconds(1);
    EXPECT_TRUE(IsOpen());
    EXPECT_THAT(SentEvents("on_conversion_data_success").at(0).parameters.Keys(),
                ElementsAre("campaign", "media_source", "user_id"));
  });
  // The campaign is stored by now, so the gate is open before any time has passed.
  Run([] {
    StartAtLevel(1);
    EXPECT_TRUE(HoldsLoading() && IsOpen());
    StepSeconds(1);
    EXPECT_EQ(AttributionHelper::GetConversionDataCampaign(), "spring");
    EXPECT_EQ(SentEvents("on_conversion_callback").size(), 1u);
    EXPECT_THAT(SentEvents("conversion_data_received"), IsEmpty());
  });
}

TEST_F(AttributionGate, ABeginnerWaitsUntilTheFourthWin) {
  WriteFile(folder.path / "conversion_data.json", R"({"campaign":"spring"})");
  Run([] {
    StartAtLevel(3);
    StepSeconds(30);
    // Thirty seconds did not open the gate at level 3, nor does a win at index 3; the win at index
    // 4 does, and is reported as LEVEL_TIMEOUT.
    GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, {{"level_index", 3}});
    EXPECT_FALSE(IsOpen());
    GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess, {{"level_index", 4}});
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(AttributionHelper::GetConversionMediaSource(), "empty");
    EXPECT_EQ(SentEvents("on_conversion_data_fail").at(0).parameters.Get<std::string>("error"), "LEVEL_TIMEOUT");
  });
}

TEST_F(AttributionGate, AnyoneElseIsHeldForTenSecondsAtMost) {
  WriteFile(folder.path / "conversion_data.json", "{broken");
  Run([] {
    StartAtLevel(4);
    StepSeconds(11);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(SentEvents("on_conversion_data_exception").size(), 1u);
    EXPECT_FALSE(AttributionHelper::IsValueSet());
  });
  // The broken record left no value set, so this run starts shut: 9.9 seconds still hold it, 10.1
  // do not, and the timeout sets a value.
  Run([] {
    SetHealth(Service::attribution, ServiceHealth::fail);
    StartAtLevel(4);
    StepSeconds(9.9f);
    EXPECT_TRUE(HoldsLoading() && !IsOpen());
    StepSeconds(0.2f);
    EXPECT_TRUE(IsOpen() && AttributionHelper::IsValueSet());
    EXPECT_EQ(SentEvents("on_conversion_data_timeout").size(), 1u);
  });
}

}  // namespace
}  // namespace belay::test
