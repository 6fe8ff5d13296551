#include <numeric>

#include "config/config_system.h"
#include "driver/play.h"
#include "economy/endgame/fail_warning_helper.h"
#include "economy/level_loss.h"
#include "economy/lives/life_system_helper.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "framework/inventory/inventory_helper.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/level_helper.h"
#include "support/level_scenario.h"
#include "support/remote.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using Lives = economy::LifeSystemHelper;
using enum InventoryItemType;

int Owned(InventoryItemType type) { return InventoryHelper::GetInventoryItem(type); }
float TimeLeft() { return gameplay::GameController::instance()->levelTimeRemaining; }

void TapInTurn(Driver& game, std::initializer_list<const char*> buttons) {
  for (const char* button : buttons) game.TapWhenReady(button);
}

void ReachMenu(Driver& game) {
  driver::PressOnUntil(game, "the menu", [] { return CanTap("Lives") && driver::OpenScreenNames().empty(); });
  // The first tick fills a new player's lives.
  game.Wait(1.1f);
}

void StartLevelWith(Driver& game, int lives, int coins) {
  ReachMenu(game);
  InventoryHelper::SetInventoryItem(Life, lives);
  InventoryHelper::SetInventoryItem(Currency1, coins);
  driver::EnterLevel(game);
}

void WatchAd(Driver& game, const char* button) {
  game.TapWhenReady(button);
  game.Wait(3.2f);
  game.Tap("AdSheet/Close");
}

class LivesAndFails : public testing::Test {
 protected:
  LivesAndFails() {
    device.options.preferences = {"MainLevelIndex=5"};
    // The rewarded continue from the first attempt on, so that one attempt meets every way to pay.
    device.options.tunables = {"EgoRewardedStartAttempt=1"};
  }
  Scenario device;
};

TEST_F(LivesAndFails, AWinReturnsTheLifeAndGivingUpLosesItUntilTimeBringsItBack) {
  device.Launch([](Driver& game) {
    StartLevelWith(game, 5, 0);
    EXPECT_EQ(Owned(Life), 4);
    EXPECT_EQ(Lives::GetLifeAmount(), 5);
    EXPECT_EQ(economy::FailWarningHelper::GetQuitWarningString(), "You will lose one life.");
    driver::Play(game, 1);
    EXPECT_EQ(Owned(Life), 5);

    // Long enough for a countdown started before the level to run out too early.
    constexpr int kIdle = 600;
    game.Run(fmt::format("clock {}", kIdle));
    game.Wait(1.1f);
    driver::EnterLevel(game);
    RunOutOfTime(game);
    Decline(game);
    game.TapWhenReady("Home");
    game.UntilScene("Menu");
    EXPECT_EQ(Lives::GetLifeAmount(), 4);
    // The countdown started as the life was taken, so it still runs a period after the idle time.
    game.Run(fmt::format("clock {}", Lives::kSecondsRequiredForLifeGain - kIdle / 2));
    game.Wait(1.1f);
    EXPECT_EQ(Lives::GetLifeAmount(), 4) << "the life came back early";
  });
  device.options.clock += Lives::kSecondsRequiredForLifeGain;
  device.Launch([](Driver& game) {
    ReachMenu(game);
    EXPECT_TRUE(ShowsText("FULL"));
  });
}

TEST_F(LivesAndFails, TheRefillKeepsItsRemainderAndSurvivesAClockSetBack) {
  device.Launch([](Driver& game) {
    ReachMenu(game);
    InventoryHelper::SetInventoryItem(Life, 1);
    const int wait = Lives::GetSecondsRemainingForLifeGain();
    game.Run("clock 3600");
    game.Wait(1);
    EXPECT_EQ(Lives::GetLifeAmount(), 3);
    EXPECT_NEAR(Lives::GetSecondsRemainingForLifeGain(), wait - 1, 1);

    game.Run("clock -864000");
    game.Wait(1);
    EXPECT_EQ(Lives::GetLifeAmount(), 3);
    EXPECT_LE(Lives::GetSecondsRemainingForLifeGain(), Lives::kSecondsRequiredForLifeGain);
  });
  // And while the game was closed, where the clock's way back on is no time gone by either.
  device.options.clock -= 86400;
  device.Launch([](Driver& game) {
    ReachMenu(game);
    EXPECT_EQ(Lives::GetLifeAmount(), 3);
    const int wait = Lives::GetSecondsRemainingForLifeGain();
    EXPECT_LE(wait, Lives::kSecondsRequiredForLifeGain);
    game.Run("clock 1800");
    game.Wait(1);
    EXPECT_EQ(Lives::GetLifeAmount(), 3);
    EXPECT_NEAR(Lives::GetSecondsRemainingForLifeGain(), wait - 1, 1);
  });
}

// The clock moved back and forth again, in the game or while it waits in the background, gives nothing; what it is
// moved on by beyond where it was counts as time gone by.
TEST_F(LivesAndFails, ATripOfTheClockBackAndForthGivesNoLife) {
  struct Case {
    std::vector<std::string> moves;
    int lives;
  };
  const std::vector<std::string> trip = {"clock -1800", "clock 1800"};
  const std::vector<std::string> tripInTheBackground = {"pause", "clock -1800", "resume",
                                                        "pause", "clock 1800",  "resume"};
  const Case cases[] = {
      {{}, 2},
      {{trip[0], trip[1], trip[0], trip[1], trip[0], trip[1]}, 2},
      {tripInTheBackground, 2},
      {{"clock -600", "clock 2400"}, 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.moves));
    Scenario scenario;
    scenario.options.preferences = {"MainLevelIndex=5"};
    scenario.Launch([&](Driver& game) {
      ReachMenu(game);
      InventoryHelper::SetInventoryItem(Life, 2);
      const int wait = Lives::GetSecondsRemainingForLifeGain();
      const int64_t start = WallClock::Seconds();
      for (const std::string& move : test.moves) {
        game.Run(move);
        game.Wait(1.1f);
      }
      EXPECT_EQ(Lives::GetLifeAmount(), test.lives);
      // The moves add up to nothing there; the driver's clock runs on in the background.
      const int64_t lived = WallClock::Seconds() - start;
      if (test.lives == 2) {
        EXPECT_NEAR(Lives::GetSecondsRemainingForLifeGain(), wait - lived, 2);
      }
    });
  }
}

// Trips of the clock while the game is closed, put right at once or only after launches on a clock still back, and
// whether the game was quit or killed, give no life: the lives and the wait come out as time alone brings them. A
// clock put right from far ahead holds them back for no longer than a refill of every life takes.
TEST_F(LivesAndFails, TripsOfTheClockWhileClosedGiveNoLife) {
  constexpr int64_t kPeriod = Lives::kSecondsRequiredForLifeGain, kYears = int64_t{3650} * 86400;
  // Between two launches.
  constexpr int64_t kClosed = 60;
  struct Case {
    // The clock's move before each launch.
    std::vector<int64_t> moves;
    bool killed = false;
    // How much of the time gone by the countdown may lose: beyond what it holds back, the time closed as the clock went
    // back, which looks like a part of its move.
    int64_t heldBack = 0;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}},
      {{0, -1800, 1800, -1800, 1800, -1800, 1800}},
      {{0, -1800, 1800, -1800, 1800}, true},
      {{0, -7200, 0, 0, 7200}},
      {{kYears, -kYears}, false, Lives::kMaxLife * kPeriod + kClosed},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.moves));
    Scenario scenario;
    scenario.options.preferences = {"MainLevelIndex=5"};
    // Three lives spent, the countdown started as the first launch began.
    const int64_t start = scenario.options.clock + test.moves[0];
    for (size_t launch = 0; launch < test.moves.size(); ++launch) {
      scenario.options.clock += test.moves[launch];
      const auto script = [&](Driver& game) {
        ReachMenu(game);
        if (launch > 0) return;
        InventoryHelper::SetInventoryItem(Life, 2);
        PersistenceManager::Set(Lives::PersistedTypes::LifeCountdownStartSeconds, start);
        // Saved at the frame's end, before a kill.
        game.Wait(0.1f);
      };
      test.killed ? scenario.LaunchAndKill(script) : scenario.Launch(script);
    }
    scenario.options.clock += kPeriod + kClosed + test.heldBack;
    scenario.Launch([&](Driver& game) {
      ReachMenu(game);
      const int64_t moved = std::accumulate(test.moves.begin(), test.moves.end(), int64_t{0}) - test.moves[0];
      const int64_t counted = WallClock::Seconds() - moved - start - test.heldBack;
      EXPECT_EQ(Lives::GetLifeAmount(), 2 + counted / kPeriod);
      EXPECT_NEAR(Lives::GetSecondsRemainingForLifeGain(), kPeriod - counted % kPeriod, 3);
    });
  }
}

TEST_F(LivesAndFails, NothingGainedDuringALevelMakesASixthLife) {
  device.Launch([](Driver& game) {
    StartLevelWith(game, 5, 0);
    game.Run("clock 1800");
    game.Wait(1.1f);
    EXPECT_EQ(Lives::GetLifeAmount(), 5);
    InventoryHelper::AddInventoryItem(UnlimitedLifeTimed, 600, "test");
    driver::Play(game, 1);
    InventoryHelper::SetInventoryItem(Life, 2);
    EXPECT_EQ(Lives::GetLifeAmount(), 2) << "the loan is still open";
  });
}

TEST_F(LivesAndFails, TheWarningsSpeakOfALifeOnlyWhileTheLevelHasOneAtStake) {
  device.Launch([](Driver& game) {
    ReachMenu(game);
    InventoryHelper::AddInventoryItem(UnlimitedLifeTimed, 3, "test");
    driver::EnterLevel(game);
    game.Wait(4);
    ASSERT_FALSE(Lives::HasUnlimitedLife());
    EXPECT_FALSE(economy::FailWarningHelper::ShouldShowQuitWarning()) << "ran out during the level";
    RunOutOfTime(game);
    Decline(game);
    EXPECT_EQ(Lives::GetLifeAmount(), 5);
    game.TapWhenReady("Home");

    StartLevelWith(game, 5, 0);
    InventoryHelper::AddInventoryItem(UnlimitedLifeTimed, 600, "test");
    EXPECT_EQ(economy::FailWarningHelper::GetQuitWarningString(), "You will lose one life.") << "bought during it";
    RunOutOfTime(game);
    Decline(game);
    EXPECT_EQ(Lives::GetLifeAmount(), 4);
  });
}

TEST_F(LivesAndFails, TheLastLifeLeadsToTheLifeScreenAndARefillBackIntoTheLevel) {
  device.options.tunables = {"LifeCoinCost=200"};
  device.Launch([](Driver& game) {
    StartLevelWith(game, 1, 1200);
    RunOutOfTime(game);
    Decline(game);
    game.TapWhenReady("Retry");
    game.UntilScreen("LifeScreen");
    EXPECT_FALSE(IsScreenOpen("EndGameOfferScreen")) << "the life screen stands in for it";

    TapInTurn(game, {"UnlimitedLives/Buy", "Close"});
    driver::PressOnUntil(game, "the life screen", [] { return CanTap("Refill"); });
    EXPECT_FALSE(driver::IsSceneChanging()) << "a cancelled purchase buys no way in";

    game.TapWhenReady("Refill");
    game.Until("the level", driver::IsBoardReady);
    EXPECT_EQ(Owned(Currency1), 200);
    EXPECT_EQ(Lives::GetLifeAmount(), 5);
  });
}

TEST_F(LivesAndFails, NoRefillPricePaysThePlayer) {
  // A price below 0 or past 32 bits is refused for the shipped default (-1 here); five lives at 500 million overflow
  // 32 bits.
  for (const auto& [cost, coinsLeft, lives] :
       {std::tuple{"-500", -1, 5}, {"9999999999", -1, 5}, {"500000000", 5000, 0}}) {
    SCOPED_TRACE(cost);
    Scenario player;
    player.options.preferences = {"MainLevelIndex=5"};
    player.allowErrors = true;
    ServeRemoteConfig(player, {{"config_2", Items(Container("LifeCoinCost", cost))}});
    player.Launch([&](Driver& game) {
      ReachMenu(game);
      InventoryHelper::SetInventoryItem(Life, 0);
      InventoryHelper::SetInventoryItem(Currency1, 5000);
      game.TapWhenReady("Lives");
      game.TapWhenReady("Refill");
      game.Wait(1);
      const int shippedCost = ParseInt(ConfigSystem::GetLocalConfigDataValue(ConfigKey::LifeCoinCost).value()).value();
      EXPECT_EQ(Owned(Currency1), coinsLeft < 0 ? 5000 - 5 * shippedCost : coinsLeft);
      EXPECT_EQ(Lives::GetLifeAmount(), lives);
    });
  }
}

TEST_F(LivesAndFails, WithoutALifeOnlyTheLifeScreenOpensAndItKnowsWhereItWasOpened) {
  const auto expectOnlyTheLifeScreenFor = [](Driver& game, const char* source) {
    game.UntilScreen("LifeScreen");
    EXPECT_FALSE(IsScreenOpen("ConnectionProblems"));
    game.Tap("WatchAd");
    game.Wait(0.5f);
    EXPECT_EQ(Reported("ad_start", "trigger_id"), source);
  };
  // The analytics posts fail while offline.
  device.allowErrors = true;
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    InventoryHelper::SetInventoryItem(Life, 0);
    game.Run("service network fail");
    game.Tap("Play");
    expectOnlyTheLifeScreenFor(game, "life_play_button");
    game.Run("service network ok");
    game.Tap("Close");

    StartLevelWith(game, 1, 0);
    RunOutOfTime(game);
    Decline(game);
    game.Run("service network fail");
    game.TapWhenReady("Retry");
    expectOnlyTheLifeScreenFor(game, "life_fail_retry");
  });
}

TEST_F(LivesAndFails, ALifeForAnAdStartsALevelOnlyFromThePlayButton) {
  device.Launch([](Driver& game) {
    ReachMenu(game);
    InventoryHelper::SetInventoryItem(Life, 0);
    game.Tap("Lives");
    WatchAd(game, "WatchAd");
    EXPECT_EQ(Lives::GetLifeAmount(), 1);
    game.TapWhenReady("Close");

    InventoryHelper::SetInventoryItem(Life, 0);
    game.TapWhenReady("Play");
    WatchAd(game, "WatchAd");
    game.Until("the level", driver::IsBoardReady);
  });
}

TEST_F(LivesAndFails, EveryWayToPayForAContinueGivesItsTimeAndKeepsTheLife) {
  device.Launch([](Driver& game) {
    StartLevelWith(game, 5, 2000);
    const auto expectPlayingOn = [&](float seconds) {
      game.Until("the level", driver::IsBoardReady, 2);
      EXPECT_NEAR(TimeLeft(), seconds, 0.5f);
      EXPECT_EQ(Lives::GetLifeAmount(), 5);
    };
    RunOutOfTime(game);
    TapInTurn(game, {"NoThanks", "PlayOn"});
    expectPlayingOn(30);
    EXPECT_EQ(Owned(Currency1), 0);

    RunOutOfTime(game);
    WatchAd(game, "WatchAd");
    expectPlayingOn(15);

    RunOutOfTime(game);
    TapInTurn(game, {"Banner/Buy", "ConfirmPurchase", "Continue"});
    expectPlayingOn(30);

    InventoryHelper::SetInventoryItem(Currency1, 1999);
    RunOutOfTime(game);
    game.TapWhenReady("PlayOn");
    game.UntilScreen("ShopScreen");
    game.Wait(0.5f);
    game.ScrollTo("Coin1/Buy");
    TapInTurn(game, {"Coin1/Buy", "ConfirmPurchase", "Continue"});
    expectPlayingOn(30);
    EXPECT_EQ(SentEvents("ego_use").size(), 4u);
  });
}

// The warning's "No thanks" stands where the offer's did, so a double tap on the offer's must not take the loss unread.
TEST_F(LivesAndFails, ADoubleTapOnNoThanksStopsAtTheWarningOfTheLifeItCosts) {
  for (const float gap : {0.1f, 0.25f}) {
    device.Launch([gap](Driver& game) {
      SCOPED_TRACE(fmt::format("{} s apart", gap));
      StartLevelWith(game, 5, 0);
      const int lives = Lives::GetLifeAmount();
      RunOutOfTime(game);
      game.TapWhenReady("NoThanks");
      game.Wait(gap);
      if (CanTap("NoThanks")) game.Tap("NoThanks");
      EXPECT_TRUE(ShowsText("You will lose one life!"));
      EXPECT_EQ(Lives::GetLifeAmount(), lives);
      Decline(game);
      EXPECT_TRUE(CanTap("Retry"));
      EXPECT_EQ(Lives::GetLifeAmount(), lives - 1);
    });
  }
}

TEST_F(LivesAndFails, NoThanksIsIgnoredWhileATicketPaysForTheContinue) {
  device.Launch([](Driver& game) {
    StartLevelWith(game, 5, 0);
    InventoryHelper::SetInventoryItem(SkipAdTicket, 1);
    RunOutOfTime(game);
    game.UntilButton("NoThanks");
    game.Tap("WatchAd");
    Decline(game);
    EXPECT_TRUE(driver::IsBoardReady());
    EXPECT_EQ(Lives::GetLifeAmount(), 5);
  });
}

TEST_F(LivesAndFails, RetryOutlivesARefusalAndALaterAttemptCanBeSkipped) {
  device.options.tunables = {"FailSkipStartAttempt=2"};
  device.Launch([](Driver& game) {
    StartLevelWith(game, 5, 0);
    RunOutOfTime(game);
    Decline(game);
    EXPECT_FALSE(CanTap("Skip"));
    game.Run("service network fail");
    game.TapWhenReady("Retry");
    game.UntilScreen("ConnectionProblems");
    game.Run("service network ok");
    driver::EnterLevel(game);

    RunOutOfTime(game);
    Decline(game);
    EXPECT_TRUE(CanTap("Home"));
    WatchAd(game, "Skip");
    game.UntilScene("Menu");
    EXPECT_EQ(gameplay::LevelHelper::GetLevelIndex(), 6);
    EXPECT_EQ(Lives::GetLifeAmount(), 3);
  });
}

// No skip on the first attempt, a free one on the second, one for an ad on the third, when time out also offers an ad:
// the buttons of Out of Time and of Level Failed stay where they stood, and a tap on Home's place by habit goes home
// and starts no rewarded ad.
TEST(LevelFailed, KeepsEachButtonInItsPlaceWhateverItOffers) {
  Scenario device;
  device.options.preferences = {"MainLevelIndex=5"};
  device.options.tunables = {"FailSkipStartAttempt=2", "EgoRewardedStartAttempt=3"};
  device.Launch([](Driver& game) {
    StartLevelWith(game, 5, 0);
    std::map<std::string, Vec2> places;
    const auto expectInPlace = [&](const std::vector<std::string>& names, const std::vector<std::string>& shown) {
      game.Wait(0.6f);
      for (const std::string& name : names) {
        const std::optional<driver::SeenButton> button = driver::FindReachableButton(name);
        EXPECT_EQ(button.has_value(), std::ranges::count(shown, name) > 0) << name;
        if (!button) continue;
        const std::string place = name == "FreeSkip" ? "Skip" : name;
        const Vec2 first = places.try_emplace(place, button->point).first->second;
        EXPECT_LT(glm::distance(button->point, first), 1) << name;
      }
    };
    for (const std::string skip : {"", "FreeSkip", "Skip"}) {
      SCOPED_TRACE(skip.empty() ? "no skip" : skip);
      RunOutOfTime(game);
      game.UntilButton("NoThanks");
      // The third attempt's time out offers the ad too.
      std::vector<std::string> offered = {"PlayOn", "NoThanks"};
      if (skip == "Skip") offered.push_back("WatchAd");
      expectInPlace({"PlayOn", "WatchAd", "NoThanks"}, offered);
      Decline(game);
      game.UntilButton("Retry");
      expectInPlace({"Retry", "Home", "FreeSkip", "Skip"}, {"Retry", "Home", skip});
      if (std::string_view(skip) != "Skip") {
        game.Tap("Retry");
        driver::EnterLevel(game);
      }
    }
    game.TapAt(places.at("Home"));
    game.Until("the way home", [] { return IsScreenOpen("EndGameOfferScreen") == false; });
    EXPECT_NE(Reported("ad_start", "trigger_id"), "fail_skip");
    EXPECT_EQ(gameplay::LevelHelper::GetLevelIndex(), 5);
  });
}

TEST_F(LivesAndFails, TheOfferCanBeDeclinedBetweenANotchAndATallAdBanner) {
  device.options.preferences = {"MainLevelIndex=26"};
  device.options.size = {768, 1024};
  device.options.notch = 60;
  device.Launch([](Driver& game) {
    driver::EnterLevel(game);
    RunOutOfTime(game);
    game.Wait(4);
    const auto decline = driver::FindReachableButton("NoThanks");
    ASSERT_TRUE(decline);
    constexpr float kBannerPixels = 120;
    EXPECT_LT(decline->point.y, 1024 - kBannerPixels);
  });
}

}  // namespace
}  // namespace belay::test
