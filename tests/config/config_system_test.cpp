/*
 * Runs the config system through a real startup and checks which source supplies a value, how bad
 * data is reported and which integers are accepted. JSON lists go in first, the cache and the
 * initializer follow, and typed getters read the result. A provider added later outranks both
 * lists once a scene unload is raised, so the tests raise that event themselves.
 */
#include "config/config_system.h"

#include <gmock/gmock.h>

#include "config/config_data_validator.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "framework/scenes/scene_handler.h"
#include "framework/startup/initializer.h"

namespace belay::test {
namespace {

// Each argument is the inside of a JSON array, so callers separate entries with commas. The
// doubled braces are fmt's escape for literal ones.
void StartWith(const char* configs, const char* localConfigs) {
  Resources::Override("Configs", fmt::format(R"({{"Configs": [{}]}})", configs));
  Resources::Override("LocalConfigs", fmt::format(R"({{"Configs": [{}]}})", localConfigs));
  ConfigCacheSystem::Initialize();
  ConfigSystem::AddToInitializer();
  Initializer::Initialize({});
}

TEST(ConfigSystem, TheNewestProviderWinsButOnlyFromTheNextScene) {
  StartWith(
      R"({"key": "LifeCoinCost", "type": 1, "value": " +200 "})",
      R"({"key": "LifeCoinCost", "type": 1, "value": "9"}, {"key": "InterstitialFrequency", "type": 0, "value": "1.5"})");
  // The spaces and the plus sign are accepted, so " +200 " reads as 200, and Configs beats the 9
  // in LocalConfigs.
  EXPECT_EQ(ConfigSystem::GetInt(ConfigKey::LifeCoinCost), 200);

  ConfigSystem::AddConfigValueProvider(
      [](ConfigKey key) { return key == ConfigKey::LifeCoinCost ? std::optional<std::string>("300") : std::nullopt; });
  EXPECT_EQ(ConfigSystem::GetInt(ConfigKey::LifeCoinCost), 200);
  SceneHandler::OnSceneUnload.Raise(SceneType::Menu);
  EXPECT_EQ(ConfigSystem::GetInt(ConfigKey::LifeCoinCost), 300);
  // The provider returns nullopt for this key and Configs has no entry for it, so the lookup falls
  // through to the 1.5 in LocalConfigs.
  EXPECT_EQ(ConfigSystem::GetFloat(ConfigKey::InterstitialFrequency), 1.5f);
  EXPECT_THAT(Log::Errors(), testing::IsEmpty());
}

TEST(ConfigSystem, BadDefaultsAreReportedAndTheGameStillStarts) {
  StartWith(R"({"key": "ShopEnabled", "type": 2, "value": "True"}, {"key": "Nonsense", "type": 1, "value": "1"})", "");

  EXPECT_TRUE(Initializer::IsInitCompleted(InitializableType::Config));
  EXPECT_FALSE(ConfigSystem::GetBool(ConfigKey::ShopEnabled));
  EXPECT_EQ(ConfigSystem::GetInt(ConfigKey::LifeCoinCost), 0);
  std::string error;
  EXPECT_FALSE(ConfigDataValidator::TryValidate("LifeCoinCost", "5", error));
  // ElementsAre compares order and count, so a read or validation added above that logs an error
  // needs its own entry here.
  EXPECT_THAT(
      Log::Errors(),
      testing::ElementsAre("Failed to parse bool value: True", "Failed to validate config data for key: ShopEnabled",
                           "Nonsense is not existing. Skipping", "Config key LifeCoinCost not found in config",
                           "Failed to parse config type: -1"));
}

TEST(ConfigSystem, EveryIntTunableAcceptsOnlyWhatItsReaderHolds) {
  ConfigCacheSystem::Initialize();
  ConfigSystem::AddToInitializer();
  Initializer::Initialize({});
  std::string served;
  // The provider captures by reference and answers every key, so assigning served changes what the
  // next read after an unload returns.
  ConfigSystem::AddConfigValueProvider([&](ConfigKey) { return served; });
  const auto read = [](ConfigKey key) {
    SceneHandler::OnSceneUnload.Raise(SceneType::Menu);
    return ConfigSystem::IsInt64(key) ? ConfigSystem::GetInt64(key) : ConfigSystem::GetInt(key);
  };

  std::vector<std::string> wide;
  for (ConfigKey key : EnumValues<ConfigKey>()) {
    if (ConfigSystem::GetConfigType(key) != ConfigType::Int) continue;
    // These sit on the edges: the largest 32-bit value, one above it, one below the smallest, a
    // ten-digit number, and one above the 64-bit maximum.
    for (const char* value : {"2147483647", "2147483648", "-2147483649", "9999999999", "9223372036854775808"}) {
      SCOPED_TRACE(fmt::format("{} = {}", key, value));
      std::string error;
      served = value;
      if (ConfigDataValidator::TryValidate(EnumName(key), value, error, std::nullopt, false)) {
        EXPECT_EQ(read(key), ParseInt64(value).value()) << "an accepted value reads as itself";
      } else {
        EXPECT_EQ(error, "Failed to parse int value for key: " + EnumName(key));
      }
    }
    // This bypasses the validator. A 32-bit getter can't return 9999999999, so a key that gives it
    // back must be read as 64 bits.
    served = "9999999999";
    if (read(key) == 9999999999) wide.push_back(EnumName(key));
  }
  // Only times in epoch seconds pass 32 bits.
  EXPECT_THAT(wide, testing::ElementsAre("SeasonalEventEndTime", "LimitedTimeOfferStartTime", "LimitedTimeOfferEndTime",
                                         "FortuneWheel_StartTime", "FortuneWheel_EndTime", "X2Multiplier_StartTime",
                                         "X2Multiplier_EndTime"));
}

}  // namespace
}  // namespace belay::test
