/*
 * Starts the game on new and used data folders and follows it through consent to the first level
 * or the map, with its services up or down. A scenario keeps its folder from one launch to the
 * next, so a second launch is a restart that finds what the first one saved. Within a launch the
 * driver taps and waits, and the checks read the events sent, the calls that the services received
 * and the screens open.
 */
#include "driver/play.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "framework/consent/consent_helper.h"
#include "framework/launch/loading_scene_controller.h"
#include "framework/screens/screen_manager.h"
#include "support/journal.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

// Counts this launch's events alone, so a restart begins at zero, while the calls received by the
// services add up from one launch to the next.
size_t Sent(std::string_view name) { return SentEvents(name).size(); }

TEST(LaunchScenario, ConsentIsAskedOnceAndTheMapOpensFromItsLevel) {
  Scenario scenario;
  scenario.options.tunables = {"SagaStartLevel=2"};
  scenario.Launch([](Driver& game) {
    game.Wait(5);
    EXPECT_EQ(Sent("vanu_app_launch"), 0u);
    EXPECT_TRUE(ReceivedCalls(sdk::Service::ads, "user_consent").empty()) << "consent is not yet given";
    game.Tap("Accept");
    game.UntilScene("Game");
    EXPECT_EQ(ReceivedCalls(sdk::Service::ads, "user_consent").at(0).Get<bool>("value"), true);
    for (const char* name : {"consent_accepted", "vanu_new_install", "vanu_app_launch", "device_info"}) {
      EXPECT_EQ(Sent(name), 1u) << name;
    }
  });
  // The level now equals SagaStartLevel, so this start goes to the map; the first one, on a new
  // install, went straight into a level.
  scenario.options.preferences = {"MainLevelIndex=2"};
  scenario.Launch([](Driver& game) {
    game.UntilScene("Menu");
    EXPECT_EQ(Sent("vanu_app_launch"), 1u);
    EXPECT_EQ(Sent("consent_accepted") + Sent("vanu_new_install") + Sent("device_info"), 0u);
    EXPECT_EQ(ReceivedCalls(sdk::Service::ads, "user_consent").back().Get<bool>("value"), true) << "as accepted";
  });
}

// The box is taken in screen coordinates, because the two nodes compared hang under different
// roots.
Rect OnDisplay(const Node& node) { return node.LocalToScreen().Bounds(node.LocalRect()); }

TEST(LaunchScenario, TheLoadingBarFillsAboveTheBanner) {
  Scenario scenario;
  scenario.Launch([](Driver& game) {
    game.UntilButton("Accept");
    game.Tap("Accept");
    game.UntilScene("Game");
  });
  scenario.Launch([](Driver& game) {
    int framesSeenTogether = 0;
    // The condition doubles as the check, made anew at each poll: it returns false while bar and
    // banner show together, and ends the wait once the loading screen or the banner is gone and
    // the level's scene is current.
    game.Until("the first level", [&] {
      const auto loading = Scenes::Root().GetAllInChildren<LoadingSceneController>();
      Node* banner = Scenes::PersistentRoot().Find("BannerAd");
      if (loading.empty() || !banner || !banner->IsActiveInHierarchy()) return Scenes::CurrentName() == "Game";
      const Node& bar = loading.front()->progressSlider->GetNode();
      if (!bar.IsActiveInHierarchy()) return false;
      ++framesSeenTogether;
      EXPECT_GT(OnDisplay(bar).min.y, OnDisplay(*banner->Find("Ad")).max.y);
      return false;
    });
    // Without this, a run in which the two never met would pass with nothing compared.
    EXPECT_GT(framesSeenTogether, 0);
  });
}

// Whether the game makes its folder, or finds one that its player made open to all.
TEST(LaunchScenario, AFolderThatTheGameMakesOrFindsIsItsPlayersAlone) {
  namespace fs = std::filesystem;
  for (const bool playerMadeIt : {false, true}) {
    SCOPED_TRACE(playerMadeIt ? "made open by the player" : "made by the game");
    Scenario scenario;
    const fs::path top = scenario.options.dataFolder / "made";
    // The game must make three nested folders here, made/for/belay, and the walk from the top
    // checks the parents as well as the last.
    scenario.options.dataFolder = playerMadeIt ? top : top / "for" / "belay";
    if (playerMadeIt) {
      fs::create_directory(top);
      // Set apart from the creation, whose mode the umask would cut.
      fs::permissions(top, fs::perms(0755));
    }
    scenario.Launch([](Driver& game) {
      driver::Play(game, 1);
      game.TapWhenReady("Claim");
      game.UntilScene("Menu");
      game.Wait(2);
    });
    size_t files = 0;
    const auto expectPrivate = [](const fs::path& path) {
      EXPECT_EQ(fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
          << path;
    };
    expectPrivate(top);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
      files += entry.is_regular_file();
      expectPrivate(entry.path());
    }
    EXPECT_GT(files, 3u);
  }
}

// A value that the game would refuse leaves a run that tries it unstarted, whether it is a number or inside a record.
TEST(LaunchScenario, ATunableIsSetBeforeTheStartOnlyToWhatTheGameWouldTake) {
  const std::pair<const char*, bool> settings[] = {
      {R"(LevelTimeOverrides={"levelTimeOverrides":[{"level":1,"levelTime":30}]})", true},
      {R"(LevelTimeOverrides={"levelTimeOverrides":[{"level":1,"levelTime":-30}]})", false},
      {R"(LevelTimeOverrides={"levelTimeOverrides":[{"level":1,"levelTime":"soon"}]})", false},
      {"LevelTimeOverrides={", false},
      {"LifeCoinCost=many", false},
      {"NoSuchTunable=1", false},
  };
  for (const auto& [setting, taken] : settings) {
    SCOPED_TRACE(setting);
    ScratchFolder folder;
    // Each setting gets an empty folder and a process of its own, so that no start, taken or
    // refused, carries over to the next.
    RunInOwnProcess([&] {
      const driver::Options options{.dataFolder = folder.path, .tunables = {setting}};
      if (taken) {
        EXPECT_NO_THROW(Driver{options});
      } else {
        EXPECT_THROW(Driver{options}, driver::DriverError);
      }
    });
  }
}

TEST(LaunchScenario, OutagesBeforeAndAfterConsentAreRetriedWithoutDoublingAnything) {
  Scenario scenario;
  scenario.allowErrors = true;
  scenario.options.services = {"backend=fail"};
  scenario.Launch([](Driver& game) {
    const auto failOnceMoreThenRecover = [&](const std::string& service) {
      // The first Continue is tapped with the service still down and must end on the problem
      // screen; the second, after the recovery, goes through.
      game.TapWhenReady("Continue");
      game.Wait(1);
      EXPECT_TRUE(IsScreenOpen("ConnectionProblemsScreenInitial"));
      game.Run("service " + service + " ok");
      game.TapWhenReady("Continue");
    };
    failOnceMoreThenRecover("backend");
    game.UntilButton("Accept");
    game.Run("service network fail");
    game.TapWhenReady("Accept");
    failOnceMoreThenRecover("network");
    game.UntilScene("Game");
    EXPECT_EQ(Sent("vanu_app_launch"), 1u);

    // Exactly 300 s away keeps the session, 301 s begins a new one. The count runs over both
    // rounds: 0 after the first, 1 after the second.
    for (const int secondsAway : {300, 301}) {
      game.Run("pause");
      game.Wait(secondsAway);
      game.Run("resume");
      EXPECT_EQ(Sent("vanu_session_start"), secondsAway > 300 ? 1u : 0u);
    }
  });
}

TEST(LaunchScenario, NoSingleServiceCanHoldTheSplashForGood) {
  for (const char* service : {"consent", "analytics", "attribution", "remote_config"}) {
    for (const char* health : {"fail", "silent"}) {
      SCOPED_TRACE(fmt::format("{} {}", service, health));
      Scenario scenario;
      scenario.allowErrors = true;
      scenario.options.services = {fmt::format("{}={}", service, health)};
      if (service == std::string_view("consent")) {
        WriteFile(scenario.options.dataFolder / "location.json", R"({"show_consent_banner": true})");
      }
      // The service stays down for the whole run, so reaching the level shows that the start went
      // on without it.
      scenario.Launch([](Driver& game) {
        game.TapWhenReady("ConsentScreen/Accept");
        game.UntilScene("Game");
      });
    }
  }
}

TEST(LaunchScenario, TheChoiceNotToSellIsKept) {
  Scenario scenario;
  scenario.Launch([](Driver& game) {
    game.TapWhenReady("Accept");
    game.UntilScene("Game");
    ScreenManager::ShowScreen(ScreenType::PrivacySettingsScreen);
    // Both screens have a button called DoNotSell, so the path names the screen too.
    game.TapWhenReady("PrivacySettingsScreen/DoNotSell");
    game.TapWhenReady("DoNotSellScreen/DoNotSell");
    EXPECT_FALSE(IsScreenOpen("PrivacySettingsScreen") || IsScreenOpen("DoNotSellScreen"));
  });
  // The ad network hears the choice again at every start, and nothing before the terms were first accepted.
  scenario.Launch([](Driver& game) {
    game.UntilScene("Game");
    EXPECT_TRUE(ConsentHelper::IsAdNetworkDoNotSell());
    std::vector<bool> told;
    for (const Parameters& call : ReceivedCalls(sdk::Service::ads, "do_not_sell"))
      told.push_back(*call.Get<bool>("value"));
    // One call comes from the choice itself and one from the second start, since the calls of both
    // launches are listed.
    EXPECT_THAT(told, testing::ElementsAre(true, true));
  });
}

}  // namespace
}  // namespace belay::test
