/*
 * Answers the consent questions in several ways and checks which calls the ad, bidding, analytics,
 * crash report and attribution services then received. Each test writes location.json to choose
 * the region, then launches one Scenario one or more times, and an answer given in one launch is
 * there for the next. The received calls add up over a scenario's launches, so a later expectation
 * begins with the values of the earlier starts.
 */
#include "engine/core/files.h"
#include "engine/platform/device.h"
#include "engine/storage/database.h"
#include "framework/consent/consent_helper.h"
#include "support/journal.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using sdk::Service;
using testing::ElementsAre;
using testing::IsEmpty;

// With this region the first launch brings up ConsentSheet, with the other one ConsentScreen. A
// silent consent service brings up ConsentScreen here too.
constexpr const char* kAskingRegion = R"({"country_code":"DE","show_consent_banner":true})";
constexpr const char* kOtherRegion = R"({"country_code":"US","show_consent_banner":false})";

// Lists the values in the order of the calls, over all launches so far. Each matching call must
// carry a bool named value, since the result of Get is dereferenced.
std::vector<bool> Told(Service service, std::string_view call) {
  std::vector<bool> values;
  for (const Parameters& parameters : ReceivedCalls(service, call)) values.push_back(*parameters.Get<bool>("value"));
  return values;
}

bool Heard(Service service, std::string_view call) { return !ReceivedCalls(service, call).empty(); }

struct Answer {
  const char* button;
  bool advertising;
  bool measurement;
};

TEST(ConsentScenario, EachServiceGetsOnlyWhatItsAnswerAllowsAtEveryStart) {
  const Answer answers[] = {{"Accept", true, true}, {"MeasurementOnly", false, true}, {"Deny", false, false}};
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.button);
    Scenario scenario;
    WriteFile(scenario.options.dataFolder / "location.json", kAskingRegion);
    scenario.options.preferences = {"IsAdNetworkDoNotSell=1"};
    scenario.options.tunables = {"PreBidAdsEnabled=true"};
    scenario.Launch([&](Driver& game) {
      game.TapWhenReady(fmt::format("ConsentSheet/{}", answer.button));
      game.UntilScene("Game");
    });
    // The service asks nothing now; the answer is the game's to keep.
    scenario.Launch([&](Driver& game) {
      game.UntilScene("Game");
      game.Wait(6);
      EXPECT_EQ(ReceivedCalls(Service::consent, "answer").size(), 1u);
      EXPECT_THAT(Told(Service::ads, "user_consent"), ElementsAre(answer.advertising, answer.advertising));
      // Set before the answer, then what the answer makes of it, then that again at the next start.
      const bool refused = !answer.advertising;
      // The leading true is the stored IsAdNetworkDoNotSell=1. Accept thus gives true, false,
      // false, and Deny gives true, true, true.
      EXPECT_THAT(Told(Service::ads, "do_not_sell"), ElementsAre(true, refused, refused));
      EXPECT_EQ(ReceivedCalls(Service::ads, "data_processing_options").size(), refused ? 2u : 0u);
      EXPECT_EQ(Heard(Service::ads, "user_id"), answer.advertising);
      // Over both starts: a bid for each format at each, or none, and the first loads go on without one.
      EXPECT_EQ(Heard(Service::bidding, "initialize"), answer.advertising);
      // Six is three formats times two starts.
      EXPECT_EQ(ReceivedCalls(Service::bidding, "request").size(), answer.advertising ? 6u : 0u);
      EXPECT_EQ(ReceivedCalls(Service::ads, "load").size(), 4u) << "a rewarded and an interstitial ad at each";

      EXPECT_EQ(Heard(Service::analytics, "user_id"), answer.measurement);
      EXPECT_EQ(Heard(Service::crash_reports, "user_id"), answer.measurement);
      // Without measurement, analytics gets no user id but two resets over the two starts.
      EXPECT_EQ(ReceivedCalls(Service::analytics, "reset").size(), answer.measurement ? 0u : 2u);
      EXPECT_EQ(ReceivedEventNames(Service::analytics).empty(), !answer.measurement);
      EXPECT_EQ(Heard(Service::attribution, "start"), answer.measurement);
      EXPECT_EQ(Heard(Service::attribution, "user_id"), answer.measurement);
      if (!answer.measurement) {
        EXPECT_THAT(ReceivedEventNames(Service::attribution), IsEmpty());
      }
    });
    // Where our own screen asks instead, accepting the terms does not undo the answer.
    WriteFile(scenario.options.dataFolder / "location.json", kOtherRegion);
    scenario.Launch([&](Driver& game) {
      game.TapWhenReady("ConsentScreen/Accept");
      game.UntilScene("Game");
      // Only the last value counts here, as the list still holds those of the first two starts.
      EXPECT_EQ(Told(Service::ads, "user_consent").back(), answer.advertising);
      EXPECT_EQ(ConsentHelper::IsAdNetworkDoNotSell(), !answer.advertising);
    });
  }
}

// The answer outlives a lost or damaged do-not-sell row, and before it the network hears nothing that lets it sell.
TEST(ConsentScenario, TheAnswerStillDecidesWhetherToSellWhenItsRowIsLost) {
  const Answer answers[] = {{"Accept", true, true}, {"MeasurementOnly", false, true}, {"Deny", false, false}};
  // The first harm removes the row, the second leaves a word where the game keeps a number.
  const char* const harms[] = {"DELETE FROM preferences WHERE key = 'IsAdNetworkDoNotSell'",
                               "UPDATE preferences SET value = 'no' WHERE key = 'IsAdNetworkDoNotSell'"};
  for (const Answer& answer : answers) {
    for (const char* harm : harms) {
      SCOPED_TRACE(fmt::format("{}: {}", answer.button, harm));
      Scenario scenario;
      WriteFile(scenario.options.dataFolder / "location.json", kAskingRegion);
      scenario.Launch([&](Driver& game) {
        game.UntilButton(fmt::format("ConsentSheet/{}", answer.button));
        // No do-not-sell preference is set beforehand here, so nothing may be sent while the sheet
        // waits, where the test above expects a leading true.
        EXPECT_FALSE(Heard(Service::ads, "do_not_sell"));
        game.TapWhenReady(fmt::format("ConsentSheet/{}", answer.button));
        game.UntilScene("Game");
      });
      Database(scenario.options.dataFolder / "preferences.db", "SELECT 1").Run(harm);
      // The loop copies a pointer out of harms, so comparing addresses tells which harm it is.
      // Only the unreadable value may log errors; a missing row must not.
      scenario.allowErrors = harm == harms[1];
      scenario.Launch([&](Driver& game) {
        game.UntilScene("Game");
        const bool refused = !answer.advertising;
        // One value follows the answer, the other comes from the next start, which has to find it
        // without the row.
        EXPECT_THAT(Told(Service::ads, "do_not_sell"), ElementsAre(refused, refused));
        EXPECT_EQ(ConsentHelper::IsAdNetworkDoNotSell(), refused);
      });
    }
  }
}

// Goes through three starts, with a consent service that is silent, then fails, then works.
// Accepting the terms must tell the ad service false and still leave the question open for the
// third start.
TEST(ConsentScenario, TermsAcceptedInPlaceOfTheSheetAreNoConsentAndTheSheetAsksNextTime) {
  Scenario scenario;
  WriteFile(scenario.options.dataFolder / "location.json", kAskingRegion);
  scenario.options.services = {"consent=silent"};
  scenario.Launch([](Driver& game) {
    game.TapWhenReady("ConsentScreen/Accept");
    game.UntilScene("Game");
    EXPECT_THAT(Told(Service::ads, "user_consent"), ElementsAre(false));
    EXPECT_FALSE(Heard(Service::ads, "user_id") || Heard(Service::analytics, "user_id"));
    EXPECT_FALSE(Heard(Service::attribution, "start"));
  });
  // The terms were accepted, so a failing service now settles on no consent at once.
  scenario.options.services = {"consent=fail"};
  scenario.Launch([](Driver& game) {
    game.UntilScene("Game");
    EXPECT_THAT(Told(Service::ads, "user_consent"), ElementsAre(false, false));
  });
  scenario.options.services = {};
  scenario.Launch([](Driver& game) {
    game.TapWhenReady("ConsentSheet/Accept");
    game.UntilScene("Game");
    // The two values of false are from the earlier starts; the third start says nothing before the
    // answer.
    EXPECT_THAT(Told(Service::ads, "user_consent"), ElementsAre(false, false, true));
    EXPECT_TRUE(Heard(Service::attribution, "start"));
  });
}

TEST(ConsentScenario, TheServicesTimeIsUpOnlyWhileThePlayerWaitsForIt) {
  for (const bool silent : {false, true}) {
    SCOPED_TRACE(silent ? "silent" : "prompt");
    Scenario scenario;
    WriteFile(scenario.options.dataFolder / "location.json", kAskingRegion);
    if (silent) scenario.options.services = {"consent=silent"};
    scenario.Launch([&](Driver& game) {
      int timesUp = 0;
      // The loading scene puts the game's own handler back, so this listens again after it.
      const auto listen = [&timesUp] {
        Log::SetMinimumLevel(LogLevel::Debug);
        // SetHandler returns the handler it replaces, which the new one must already refer to, so
        // the shared pointer is made first and filled by the assignment.
        const auto passOn = std::make_shared<Log::Handler>();
        *passOn = Log::SetHandler([&timesUp, passOn](LogLevel level, std::string_view message) {
          if (message == "The consent service's time is up") ++timesUp;
          // Only errors are passed on, so if the replaced handler is an earlier listener, a lesser
          // message is still counted once.
          if (level >= LogLevel::Error) (*passOn)(level, message);
        });
      };
      listen();
      game.TapWhenReady(silent ? "ConsentScreen/Accept" : "ConsentSheet/Accept");
      game.UntilScene("Game");
      listen();
      game.Wait(20);
      EXPECT_EQ(timesUp, silent ? 1 : 0);
    });
  }
}

// The desktop's opener may bring up no browser and not say so, so the address is there to copy as well.
TEST(ConsentScenario, TheTermsAndThePolicyOpenTheirPagesAndShowTheirAddresses) {
  Scenario scenario;
  WriteFile(scenario.options.dataFolder / "location.json", kOtherRegion);
  scenario.Launch([](Driver& game) {
    game.UntilScreen("ConsentScreen");
    // Nothing is there to copy until a link has been tapped.
    EXPECT_FALSE(CanTap("Copy"));
    for (const auto& [link, url] :
         {std::pair("Terms", "https://belay.example/terms"), {"Privacy", "https://belay.example/privacy"}}) {
      SCOPED_TRACE(link);
      game.TapWhenReady(fmt::format("ConsentScreen/{}", link));
      EXPECT_EQ(Device::LastOpenedUrl(), url);
      EXPECT_TRUE(ShowsText(url));
      game.TapWhenReady("Copy");
      EXPECT_EQ(Device::LastCopiedText(), url);
    }
    // The address of the second link has taken the place of the first.
    EXPECT_FALSE(ShowsText("https://belay.example/terms"));
    game.TapWhenReady("ConsentScreen/Accept");
    game.UntilScene("Game");
  });
}

// The service remembers an answer that the game has not kept, from an older version or in a damaged save.
TEST(ConsentScenario, AnAnswerTheGameDoesNotHoldIsAskedForAgain) {
  for (const char* kept : {"", "{\"Advertising\":"}) {
    SCOPED_TRACE(kept);
    Scenario scenario;
    scenario.allowErrors = *kept != '\0';
    WriteFile(scenario.options.dataFolder / "location.json", kAskingRegion);
    // This is the service's own memory of an earlier denial. The game has no usable ConsentAnswer
    // beside it, so the sheet must come up.
    scenario.options.preferences = {"stand_in_consent_answer=DenyAll"};
    if (*kept) scenario.options.preferences.push_back(fmt::format("ConsentAnswer={}", kept));
    scenario.Launch([](Driver& game) {
      game.TapWhenReady("ConsentSheet/Deny");
      game.UntilScene("Game");
      // A single value shows that the remembered denial was not passed on before the player
      // answered.
      EXPECT_THAT(Told(Service::ads, "user_consent"), ElementsAre(false));
    });
  }
}

}  // namespace
}  // namespace belay::test
