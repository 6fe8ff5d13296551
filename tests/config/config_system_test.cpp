#include "config/config_system.h"

#include <gmock/gmock.h>

#include "config/config_data_validator.h"
#include "engine/core/resources.h"
#include "framework/scenes/scene_handler.h"
#include "framework/startup/initializer.h"

namespace belay::test {
namespace {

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
  EXPECT_EQ(ConfigSystem::GetInt(ConfigKey::LifeCoinCost), 200);

  ConfigSystem::AddConfigValueProvider(
      [](ConfigKey key) { return key == ConfigKey::LifeCoinCost ? std::optional<std::string>("300") : std::nullopt; });
  EXPECT_EQ(ConfigSystem::GetInt(ConfigKey::LifeCoinCost), 200);
  SceneHandler::OnSceneUnload.Raise(SceneType::Menu);
  EXPECT_EQ(ConfigSystem::GetInt(ConfigKey::LifeCoinCost), 300);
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
  EXPECT_THAT(
      Log::Errors(),
      testing::ElementsAre("Failed to parse bool value: True", "Failed to validate config data for key: ShopEnabled",
                           "Nonsense is not existing. Skipping", "Config key LifeCoinCost not found in config",
                           "Failed to parse config type: -1"));
}

}  // namespace
}  // namespace belay::test
