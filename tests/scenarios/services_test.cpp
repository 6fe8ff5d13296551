#include "engine/core/files.h"
#include "engine/storage/preferences.h"
#include "support/journal.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using testing::Contains;

void UntilLoaded(Driver& game) {
  game.Until("the end of loading", [] { return !SentEvents("scene_load").empty(); });
}

TEST(ServicesScenario, TheBackendGetsEveryEventOnceAndInOrderAcrossAnOutageAndAKill) {
  Scenario scenario;
  scenario.allowErrors = true;
  const std::filesystem::path sentFile = scenario.options.dataFolder / "sent";
  const auto namesOf = [](const auto& events) {
    std::string names;
    for (const auto& event : events) names += event.name + " ";
    return names;
  };
  scenario.LaunchAndKill([&](Driver& game) {
    game.UntilButton("Accept");
    game.Wait(1);
    game.Run("service backend fail");
    game.TapWhenReady("Accept");
    UntilLoaded(game);
    EXPECT_THAT(ReceivedEventNames(sdk::Service::backend), testing::Not(Contains("account_link")));
    WriteFile(sentFile, namesOf(SentEvents()));
  });
  scenario.allowErrors = false;
  scenario.Launch([&](Driver& game) {
    UntilLoaded(game);
    game.Wait(10);
    std::string received;
    for (const std::string& name : ReceivedEventNames(sdk::Service::backend)) received += name + " ";
    EXPECT_EQ(received, ReadFile(sentFile).value() + namesOf(SentEvents()));
    EXPECT_THAT(ReceivedEventNames(sdk::Service::analytics), Contains("account_link"));
  });
}

TEST(ServicesScenario, WhereABannerIsRequiredTheConsentServiceAsksOnce) {
  Scenario scenario;
  WriteFile(scenario.options.dataFolder / "location.json", R"({"country_code":"DE","show_consent_banner":true})");
  scenario.Launch([](Driver& game) {
    game.TapWhenReady("ConsentSheet/Deny");
    UntilLoaded(game);
    const auto consent = SentEvents("consent_sdk").at(0).custom;
    EXPECT_EQ(consent.Find("user_interaction")->ToText(), "DenyAll");
    EXPECT_EQ(consent.Find("consents")->ToText(),
              R"({"Analytics":"False","Attribution":"False","Advertising":"False"})");
    // A refusal keeps the choice not to sell, or makes it, before the answer is reported.
    std::vector<std::string> order;
    for (const auto& event : SentEvents()) {
      if (event.name == "set_do_not_sell") order.push_back(event.name + " " + event.custom.Find("status")->ToText());
      if (event.name == "consent_sdk") order.push_back(event.name);
    }
    EXPECT_THAT(order, testing::ElementsAre("set_do_not_sell True", "consent_sdk"));
    EXPECT_FALSE(Preferences::HasKey("IsConsentShowed"));
    const std::vector<Parameters> told = ReceivedCalls(sdk::Service::ads, "user_consent");
    ASSERT_EQ(told.size(), 1u) << "the ad network hears of consent only after the answer";
    EXPECT_EQ(told[0].Get<bool>("value"), false);
    EXPECT_EQ(SentEvents("account_link").at(0).parameters.Get<std::string>("country_code"), "DE");
  });
  scenario.Launch(UntilLoaded);
}

}  // namespace
}  // namespace belay::test
