/*
 * Plays ad requests against a simulated device whose ad service can be made to work, fail or fall
 * silent. A request goes through the ad manager, its callback appends to a shared result list, and
 * the tests compare that list with the sheet on screen, the analytics events sent and the input
 * blockers left on buttons. State saved on the device carries over between launches in one test,
 * which is how purchases are checked after a restart.
 */
#include "driver/play.h"
#include "economy/ads/ad_manager_adapter.h"
#include "economy/ads/ad_reports.h"
#include "framework/events/game_event_hub.h"
#include "framework/ui/vanu_button.h"
#include "gameplay/progress/level_helper.h"
#include "support/journal.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using namespace economy;
using enum AdShowResult;
using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public testing::Test {
 protected:
  // Level 40 is past 37, where the free ticket cases below show the offer beginning, so the shop
  // test can claim one.
  Ads() { device.options.preferences = {"MainLevelIndex=40"}; }

  static void ReachMenu(Driver& game) {
    driver::PressOnUntil(game, "the menu", [] { return CanTap("Shop") && driver::OpenScreenNames().empty(); });
  }

  // The callback may run well after this returns, so results holds outcomes in the order they
  // arrive, not the order of the requests. The two steps give an ad sheet time to open.
  void Request(Driver& game, ShowAdRequestType type) {
    AdManagerAdapter::TriggerEvent(type, {"place", "detail"},
                                   [this](AdShowResult result) { results.push_back(result); });
    game.Step(2);
  }

  // False when no ad came up.
  bool Watch(Driver& game, ShowAdRequestType type, float seconds = 3.5f) {
    // The return value says whether an ad came up, not whether it paid. A rewarded ad closed after
    // 1 second still returns true here, while its callback reports Failed.
    Request(game, type);
    if (!driver::FindButtonNode("AdSheet/Close")) return false;
    game.Wait(seconds);
    game.Tap("AdSheet/Close");
    game.Wait(0.2f);
    return true;
  }

  static bool IsBannerShown() { return ShowsText("STAND-IN AD"); }

  Scenario device;
  std::vector<AdShowResult> results;
};

TEST_F(Ads, ARewardedAdPaysOnlyWhenWatchedAndAlwaysFreesTheButtons) {
  device.options.preferences.push_back("AdImpressionCountRewarded=4");
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    ASSERT_TRUE(Watch(game, ShowAdRequestType::Rewarded));
    ASSERT_TRUE(Watch(game, ShowAdRequestType::Rewarded, 1));
    // An ad is already loaded when the service starts failing. The first request therefore uses it
    // up on a failed display, and the second finds nothing to show.
    game.Run("service ads fail");
    EXPECT_FALSE(Watch(game, ShowAdRequestType::Rewarded)) << "loaded, but fails to display";
    EXPECT_FALSE(Watch(game, ShowAdRequestType::Rewarded)) << "none loaded";
    EXPECT_TRUE(ShowsText("Ad not loaded yet"));

    EXPECT_THAT(results, ElementsAre(Success, Failed, Failed, Failed));
    EXPECT_THAT(VanuButton::InputBlockers(), IsEmpty());
    // Of the four requests, the three that had a loaded ad count as starts. Only one counts as
    // shown, though two sheets opened, because the other was closed early.
    EXPECT_EQ(SentEvents("ad_start").size(), 3u);
    EXPECT_EQ(SentEvents("ad_show").size(), 1u);
    EXPECT_EQ(SentEvents("ad_start_failed").size(), 1u);
    // The stored count of 4 plus the one ad watched to the end makes 5, which names the event.
    EXPECT_EQ(SentEvents("rew_imp_5").size(), 1u);
  });
}

TEST_F(Ads, AnAdAskedForWhileTheServiceIsSilentHoldsTheButtonsOnlyUntilItIsHeard) {
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    for (const char* comesBack : {"ok", "fail"}) {
      SCOPED_TRACE(comesBack);
      game.Run("service ads silent");
      Request(game, ShowAdRequestType::Rewarded);
      game.Wait(5);
      EXPECT_FALSE(CanTap("AdSheet/Close"));
      EXPECT_THAT(VanuButton::InputBlockers(), ElementsAre("Rewarded"));
      game.Run(fmt::format("service ads {}", comesBack));
      game.Step(2);
      // Only the "ok" round brings up a sheet to close. In the "fail" round the pending request
      // ends by itself, and the blocker must be gone either way.
      if (driver::FindButtonNode("AdSheet/Close")) {
        game.Wait(3.5f);
        game.Tap("AdSheet/Close");
      }
      EXPECT_THAT(VanuButton::InputBlockers(), IsEmpty());
      // The service has to work again before the next round, and the second of waiting lets it
      // recover before it is silenced once more.
      game.Run("service ads ok");
      game.Wait(1);
    }
    EXPECT_THAT(results, ElementsAre(Success, Failed));
  });
}

TEST_F(Ads, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  device.options.services = {"ads=fail"};
  device.Launch([&](Driver& game) {
    const auto loads = [] { return SentEvents("ad_load").size(); };
    game.TapWhenReady("Accept");
    game.Until("the first loads", [&] { return loads() == 2; });
    // The wait doubles from 2 to 64 seconds, and the second 64 shows that it stops growing there.
    // Each round checks that nothing loads until half a second before the delay ends, then expects
    // two loads, one for each ad type being retried.
    for (const float delay : {2, 4, 8, 16, 32, 64, 64}) {
      const size_t before = loads();
      game.Wait(delay - 0.5f);
      EXPECT_EQ(loads(), before) << delay;
      game.Until(
          "the retries", [&] { return loads() == before + 2; }, 1);
    }
    // The last failure may have just scheduled a 64 second wait, so the limit of 65 leaves room
    // for that retry to run.
    game.Run("service ads ok");
    game.Until(
        "an ad", [] { return AdManagerAdapter::IsAdReady(ShowAdRequestType::Rewarded); }, 65);
  });
}

TEST_F(Ads, ASilentServiceDoesNotHoldTheFirstStartAndJoinsLater) {
  device.options.services = {"ads=silent"};
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    game.Run("service ads ok");
    game.Wait(1);
    EXPECT_TRUE(Watch(game, ShowAdRequestType::Rewarded));
  });
}

TEST_F(Ads, ATicketStandsInForOneAdHoweverOftenItIsAskedFor) {
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    InventoryHelper::SetInventoryItem(InventoryItemType::SkipAdTicket, 2);
    Request(game, ShowAdRequestType::Rewarded);
    Request(game, ShowAdRequestType::Rewarded);
    game.Wait(1.3f);
    // The refusal arrives before the ticket's Skipped, since a ticket takes a moment to be used.
    // One of the two tickets is left, so the pair of requests cost a single ticket.
    EXPECT_THAT(results, ElementsAre(Failed, Skipped));
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::SkipAdTicket), 1);
    EXPECT_THAT(SentEvents("ad_start"), IsEmpty());
  });
}

TEST_F(Ads, TheShopGivesOneFreeTicket) {
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    game.Tap("Shop");
    game.Wait(0.5f);
    game.ScrollTo("FreeSkipAdTicket/Claim");
    game.TapWhenReady("FreeSkipAdTicket/Claim");
    // With true as the second argument the count leaves out a ticket that is still flying to its
    // place, so it is 0 now and 1 after the animation.
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::SkipAdTicket, true), 0) << "still in the air";
    game.Wait(1.5f);
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::SkipAdTicket, true), 1);
    game.Tap("Close");
    game.TapWhenReady("Shop");
    game.Wait(0.5f);
    EXPECT_EQ(driver::FindButtonNode("FreeSkipAdTicket/Claim"), nullptr);
  });
}

// The cases put the start of the offer at level 37. A purchase at 30 rules it out, while one at 40
// comes after the start and does not. Each case has its own device, so no purchase leaks into the
// next, but both launches of a case share it.
TEST(FreeTicket, IsOfferedFromItsLevelOnlyToThoseWhoBoughtNoTicketsBeforeIt) {
  struct Case {
    std::optional<int> boughtAtLevel;
    int shopLevel;
    bool isOffered;
  };
  for (const auto& [boughtAt, shopLevel, isOffered] :
       {Case{{}, 36, false}, Case{{}, 37, true}, Case{30, 37, false}, Case{40, 41, true}}) {
    SCOPED_TRACE(fmt::format("bought at {}, shop at {}", boughtAt.value_or(0), shopLevel));
    Scenario device;
    const auto openShopAt = [&](int level, const Scenario::Script& then) {
      device.options.preferences = {fmt::format("MainLevelIndex={}", level)};
      device.Launch([&](Driver& game) {
        driver::PressOnUntil(game, "the menu", [] { return CanTap("Shop") && driver::OpenScreenNames().empty(); });
        game.Tap("Shop");
        game.Wait(0.5f);
        then(game);
      });
    };
    if (boughtAt) {
      openShopAt(*boughtAt, [](Driver& game) {
        game.ScrollTo("SkipAdTicket1/Buy");
        game.TapWhenReady("SkipAdTicket1/Buy");
        game.UntilButton("ConfirmPurchase");
        game.Tap("ConfirmPurchase");
        // Waiting for the success screen makes sure the purchase has gone through before the
        // script ends and the next launch relies on it.
        game.UntilScreen("PurchaseSuccess");
      });
    }
    openShopAt(shopLevel, [isOffered = isOffered](Driver&) {
      EXPECT_EQ(driver::FindButtonNode("FreeSkipAdTicket/Claim") != nullptr, isOffered);
    });
  }
}

TEST_F(Ads, InterstitialsKeepTheirIntervalAndTheirCapAfterAFail) {
  device.options.tunables = {"InterstitialFrequency=30", "MaxInterCountAfterFailPerLevel=1"};
  device.Launch([&](Driver& game) {
    const auto showsAfter = [&](float seconds) {
      game.Wait(seconds);
      return Watch(game, ShowAdRequestType::Interstitial, 0.1f);
    };
    ReachMenu(game);
    EXPECT_TRUE(showsAfter(30));
    EXPECT_FALSE(showsAfter(28));
    ASSERT_TRUE(Watch(game, ShowAdRequestType::Rewarded));
    // By now over 40 seconds have passed since the last interstitial (28, then 3.5 for the
    // rewarded ad, then 10). The refusal can therefore come only from the interval having started
    // again at the rewarded ad.
    EXPECT_FALSE(showsAfter(10)) << "a rewarded ad restarts the interval";

    GameEventHubHelper::TriggerEvent(GameEventType::LevelFail);
    EXPECT_TRUE(showsAfter(30));
    // The interval has passed again, so it is the cap of 1 after a fail that refuses this one.
    // Using the end game offer lifts the cap, as the next check shows.
    EXPECT_FALSE(showsAfter(30));
    GameEventHubHelper::TriggerEvent(GameEventType::EndGameOfferUsed);
    EXPECT_TRUE(showsAfter(30));
    // A retry of the level starts it afresh, but its fails still share the cap; only a win clears it.
    GameEventHubHelper::TriggerEvent(GameEventType::LevelStart);
    GameEventHubHelper::TriggerEvent(GameEventType::LevelFail);
    EXPECT_FALSE(showsAfter(30));
    GameEventHubHelper::TriggerEvent(GameEventType::LevelSuccess);
    GameEventHubHelper::TriggerEvent(GameEventType::LevelFail);
    EXPECT_TRUE(showsAfter(30));
    EXPECT_THAT(VanuButton::InputBlockers(), IsEmpty());
  });
}

TEST_F(Ads, InterstitialsWaitForTheirFirstLevelAndNeverReachAPlayerWithoutAds) {
  // A frequency of 0 takes the interval out of play, leaving the level and the no-ads item to
  // decide. With FirstInterLevel at 1, level 1 is still too early and level 2 is the first to show
  // an ad.
  device.options.tunables = {"InterstitialFrequency=0", "FirstInterLevel=1"};
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    struct Case {
      int level;
      int noAds;
      bool isShown;
    };
    for (const auto& [level, noAds, isShown] : {Case{1, 0, false}, Case{2, 0, true}, Case{2, 1, false}}) {
      SCOPED_TRACE(fmt::format("level {}, no-ads {}", level, noAds));
      gameplay::LevelHelper::SetLevelIndex(level);
      InventoryHelper::SetInventoryItem(InventoryItemType::NoAds, noAds);
      EXPECT_EQ(Watch(game, ShowAdRequestType::Interstitial, 0.1f), isShown);
    }
    // A refused request still calls back, with Failed. The interstitial closed after 0.1 seconds
    // is a Success, unlike a rewarded ad closed early.
    EXPECT_THAT(results, ElementsAre(Failed, Success, Failed));
  });
}

TEST_F(Ads, BuyingNoAdsEndsBannerAndInterstitialsForGood) {
  device.options.tunables = {"InterstitialFrequency=0", "SubscriptionEnabled=false"};
  const auto expectNoAds = [&](Driver& game) {
    EXPECT_FALSE(IsBannerShown());
    EXPECT_FALSE(CanTap("NoAds"));
    EXPECT_FALSE(Watch(game, ShowAdRequestType::Interstitial));
    EXPECT_TRUE(Watch(game, ShowAdRequestType::Rewarded));
  };
  const auto loadsOf = [](std::string_view adType) {
    return std::ranges::count_if(SentEvents("ad_load"), [&](const driver::SentEvent& event) {
      return event.parameters.Get<std::string>("ad_type") == adType;
    });
  };
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    EXPECT_TRUE(IsBannerShown());
    game.TapWhenReady("NoAds");
    game.UntilScreen("SpecialOffer1");
    EXPECT_FALSE(driver::FindButtonNode("NoAds")->Get<VanuButton>()->IsInteractable()) << "while its offer is open";
    for (const char* button : {"Buy", "ConfirmPurchase", "Continue"}) game.TapWhenReady(button);
    ReachMenu(game);
    expectNoAds(game);
  });
  // The second launch shows that the purchase was saved. The events counted here are those of this
  // launch alone, so no interstitial load at all may appear.
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    expectNoAds(game);
    EXPECT_EQ(loadsOf("interstitial"), 0);
    EXPECT_EQ(loadsOf("rewarded"), 2) << "the first load, and the next after the ad watched";
  });
}

TEST_F(Ads, OnlyTheFirstLoadsWaitForABidAndAFailedBidStillLoads) {
  device.options.tunables = {"PreBidAdsEnabled=true"};
  device.options.services = {"bidding=fail"};
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    EXPECT_TRUE(Watch(game, ShowAdRequestType::Rewarded));
    EXPECT_TRUE(Watch(game, ShowAdRequestType::Rewarded));
    // Two watched ads have caused further loads by now, so a bid for every load would push the
    // count above 3.
    EXPECT_EQ(ReceivedCalls(sdk::Service::bidding, "request").size(), 3u) << "one for each format";
  });
}

TEST_F(Ads, OneImpressionReportsOnlyTheHighestRevenueThresholdItCrosses) {
  device.Launch([&](Driver& game) {
    ReachMenu(game);
    for (const float revenue : {0.28f, 0.17f, 0.01f}) AdReports::TrackAdRevenue(revenue);
    std::vector<std::string> names = ReceivedEventNames(sdk::Service::attribution);
    // The attribution service receives other events too, so everything but the revenue names is
    // dropped. Three impressions leave one event, so two of them reported nothing.
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("ad_revenue"); });
    EXPECT_THAT(names, ElementsAre("ad_revenue_1"));
  });
}

}  // namespace
}  // namespace belay::test
