/*
 * Drives the running game through its buttons to check the daily reward calendar, the chest that a
 * win opens on the map, and how pop-ups hold back presses while they move. A case fills a Scenario
 * with saved preferences, tunables and a clock, then launches the game with a callback that taps,
 * waits and compares. Progress carries over from one launch of a Scenario to the next, so a later
 * launch can check what an earlier one left behind. Payouts are measured as differences in stock,
 * so the starting figure has to be read before the tap that pays.
 */
#include "driver/board.h"
#include "driver/play.h"
#include "economy/rewards/daily_reward_helper.h"
#include "economy/rewards/daily_reward_screen.h"
#include "economy/rewards/saga_chest_helper.h"
#include "economy/rewards/saga_chest_screen.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/ui/vanu_button.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using economy::DailyRewardHelper;
using economy::SagaChestHelper;
using enum InventoryItemType;

constexpr int kDay = 86400;

// What the inventory holds, which includes a reward as soon as it is paid, even while its show on
// screen still runs.
int Stored(InventoryItemType kind) { return InventoryHelper::GetInventoryItem(kind); }
// Trails Stored while a reward is still on its way to the counter: by the chest's free coins, for
// example, as the map chest opens.
int Shown(InventoryItemType kind) { return InventoryHelper::GetInventoryItem(kind, true); }

void WinIntoTheMapChest(Driver& game) {
  driver::Play(game, 1);
  game.TapWhenReady("Claim");
  game.UntilScreen("SagaChestScreen");
}

// Days are saved as indexes from 0. With 5 claimed last, index 6 is due, which the screen calls
// Day7 and which pays 500. The claim after it wraps round to index 0 and pays 100.
TEST(DailyReward, IsPaidOnceADayAndMovesOnOnlyByClaims) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=8", "LastClaimedDailyRewardIndex=5"};
  scenario.Launch([](Driver& game) {
    driver::PressOnUntilScreen(game, "DailyRewardScreen");
    const int coins = Stored(Currency1);
    game.TapWhenReady("Day7");
    EXPECT_FALSE(CanTap("Claim") || CanTap("Day7"));
    game.UntilButton("Play");
    EXPECT_EQ(Shown(Currency1), coins + 500);
  });
  scenario.Launch([](Driver& game) { game.UntilButton("Play"); });

  // Days without a claim do not move the calendar on: four days later it still offers index 0, and
  // index 1 follows it.
  scenario.options.clock += 4 * kDay;
  scenario.Launch([](Driver& game) {
    game.UntilScreen("DailyRewardScreen");
    const int coins = Stored(Currency1);
    game.TapWhenReady("Claim");
    EXPECT_EQ(Stored(Currency1), coins + 100);
    EXPECT_EQ(DailyRewardHelper::GetDailyRewardDayToClaim(), 1);
  });
}

// Claimed with the clock ten years ahead, which is then put right, in the game or while it is closed: the claim
// counts as that day's, and no later.
TEST(DailyReward, AClaimWithTheClockAheadHoldsOnlyUntilTheNextDay) {
  constexpr int64_t kYears = 3650 * kDay;
  const auto claim = [](Driver& game) {
    driver::PressOnUntilScreen(game, "DailyRewardScreen");
    game.TapWhenReady("Claim");
    game.UntilButton("Play");
  };
  for (const bool inTheGame : {true, false}) {
    SCOPED_TRACE(inTheGame ? "put right in the game" : "put right while closed");
    Scenario scenario;
    scenario.options.preferences = {"MainLevelIndex=8"};
    scenario.options.clock += kYears;
    scenario.Launch([&](Driver& game) {
      claim(game);
      // The clock command takes an offset in seconds, so the negative value undoes the lead that
      // the launch began with. The wait lets the game run on under the corrected clock.
      if (inTheGame) {
        game.Run(fmt::format("clock {}", -kYears));
        game.Wait(2);
      }
    });
    if (!inTheGame) {
      scenario.options.clock -= kYears;
      scenario.Launch([](Driver& game) {
        game.UntilButton("Play");
        EXPECT_FALSE(DailyRewardHelper::ShouldGetDailyReward());
      });
    }
    scenario.options.clock += kDay;
    scenario.Launch([&](Driver& game) {
      claim(game);
      // Two claims from an untouched calendar took indexes 0 and 1, so 2 is next. A claim lost or
      // counted twice would give another number.
      EXPECT_EQ(DailyRewardHelper::GetDailyRewardDayToClaim(), 2);
    });
  }
}

TEST(DailyReward, EachDayWaitsAndOpensInItsOwnWay) {
  struct Case {
    int lastClaimed;
    std::vector<std::string> today;
    std::string claim;
    std::vector<std::string> tomorrow;
  };
  const Case cases[] = {
      {-1, {"ReadyIdleCoin"}, "ClaimCoin", {"ResetOpenCoin"}},
      {4, {"ReadyIdleGiftBox"}, "ClaimGiftbox_Life", {"ResetOpenGiftBox"}},
      {5, {"ReadyIdleGiftBox7", "DailyRewardStarbrust", "DailyRewardStarbrustTurn"}, "ClaimGiftBox", {"ResetClaim"}},
  };
  // The states of the item's animator and of the layers on show.
  const auto playing = [](const economy::DailyRewardItem& item) {
    // The item's own state comes first, then one for each active layer in the order of the list. A
    // layer that shows when it should not makes the list longer, and the comparison fails.
    std::vector<std::string> states{std::string(item.animator->CurrentState())};
    for (const Handle<Animator>& each : item.layers) {
      if (each->IsActiveAndEnabled()) states.emplace_back(each->CurrentState());
    }
    return states;
  };
  for (const Case& test : cases) {
    Scenario scenario;
    scenario.options.preferences = {"MainLevelIndex=8",
                                    fmt::format("LastClaimedDailyRewardIndex={}", test.lastClaimed)};
    scenario.Launch([&](Driver& game) {
      driver::PressOnUntilScreen(game, "DailyRewardScreen");
      game.Wait(0.5f);
      const auto& items = Scenes::Root().GetInChildren<economy::DailyRewardScreen>()->items;
      // The week wraps: a last claim of 5 gives (5 + 1) % 7 = 6 for today, and (6 + 1) % 7 = 0 for
      // tomorrow's item below. Button names and the event's day count from 1, hence today + 1
      // there.
      const int today = (test.lastClaimed + 1) % 7;
      EXPECT_EQ(playing(*items[today]), test.today) << today;
      EXPECT_EQ(playing(*items[(today + 1) % 7]), test.tomorrow) << today;
      game.TapWhenReady(fmt::format("Day{}", today + 1));
      game.Wait(0.2f);
      EXPECT_EQ(items[today]->animator->CurrentState(), test.claim) << today;
      const auto gains = SentEvents("inventory_gain");
      ASSERT_FALSE(gains.empty());
      EXPECT_EQ(gains.back().parameters.Get<std::string>("source"), "daily_reward");
      EXPECT_EQ(gains.back().parameters.Get<std::string>("custom"), std::to_string(today + 1));
      game.UntilButton("Play");
    });
  }
}

TEST(DailyReward, MissingCalendarAndChestFilesAreReportedAndSkipped) {
  Scenario scenario;
  scenario.allowErrors = true;
  scenario.options.preferences = {"MainLevelIndex=8"};
  scenario.options.tunables = {"DailyRewardJson=99", "SagaChestJson=99"};
  scenario.Launch([](Driver& game) {
    driver::EnterLevel(game);
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("DailyReward99")));
    EXPECT_THAT(Log::Errors(), testing::Contains(testing::HasSubstr("SagaChest99")));
  });
}

TEST(MapChest, PaysWhatItShowsAndTheGiftOnlyForAWholeAd) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=4"};
  scenario.Launch([](Driver& game) {
    WinIntoTheMapChest(game);
    const auto chest = SagaChestHelper::GetDataForLevel(4).value();
    const auto sum = [](const std::vector<RewardData>& rewards, InventoryItemType type) {
      int amount = 0;
      for (const RewardData& each : rewards) amount += each.Type == type ? each.Amount : 0;
      return amount;
    };
    // Stored already but not yet shown: the gap between the two is exactly the chest's free coins.
    EXPECT_EQ(Stored(Currency1) - Shown(Currency1), sum(chest.free_rewards, Currency1));
    game.UntilButton("NoThanks");
    // The gift is offered once the free coins have reached the counter, so these figures are the
    // base for the gift alone.
    const int coins = Shown(Currency1), axes = Shown(Booster1);
    EXPECT_EQ(coins, Stored(Currency1));

    game.TapWhenReady("WatchAd");
    // Closed at once, the ad does not count as watched: the offer returns and nothing is paid.
    game.TapWhenReady("AdSheet/Close");
    game.UntilButton("NoThanks");
    EXPECT_EQ(Stored(Currency1), coins);

    game.Wait(5);
    game.TapWhenReady("WatchAd");
    game.Wait(4);
    game.TapWhenReady("AdSheet/Close");
    game.UntilButton("Play");
    // With no booster in the gift, the last check would hold without proving that one is paid.
    ASSERT_GT(sum(chest.ad_rewards, Booster1), 0) << "this chest's ad gift holds a booster";
    EXPECT_EQ(Shown(Currency1), coins + sum(chest.ad_rewards, Currency1));
    EXPECT_EQ(Shown(Booster1), axes + sum(chest.ad_rewards, Booster1));
  });
  // Only the win opens it.
  scenario.Launch([](Driver& game) { game.UntilButton("Play"); });
}

bool IsSeen(const Node& node) {
  float alpha = 1;
  for (const Node* above = &node; above; above = above->Parent()) {
    if (!above->visible) return false;
    alpha *= above->alpha;
  }
  return alpha > 0.05f;
}

// Steps until every button of the screen takes presses, and then checks what was on the way there: each button that
// took presses, and each one that starts an ad or a payment that was seen, was already where it rests.
void ExpectToComeToRestSafely(Driver& game, const std::string& screen) {
  struct Sighting {
    Handle<VanuButton> button;
    Vec2 where;
  };
  std::vector<Sighting> risky;
  // Collected afresh at each call, because buttons may be switched on while the screen comes in.
  // The screen has to be open, as the result of Find is used at once.
  const auto buttons = [&] {
    std::vector<VanuButton*> active = Scenes::Root().Find(screen)->GetAllInChildren<VanuButton>();
    std::erase_if(active, [](const VanuButton* button) { return !button->GetNode().IsActiveInHierarchy(); });
    return active;
  };
  // At rest by its own measure: half a second with nothing moved.
  std::vector<Vec2> last;
  int stillFrames = 0;
  game.Until("the screen at rest", [&] {
    std::vector<Vec2> now;
    for (VanuButton* button : buttons()) {
      now.push_back(button->GetNode().CanvasPosition());
      // A button that takes presses counts whether or not it can be seen. One that spends counts
      // from the moment it is seen, even before it takes presses.
      if (button->IsInteractable() || (button->spends && IsSeen(button->GetNode())))
        risky.push_back({*button, now.back()});
    }
    const bool moved = now.size() != last.size() ||
                       !std::ranges::equal(now, last, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; });
    stillFrames = moved ? 0 : stillFrames + 1;
    last = std::move(now);
    // Stillness alone will not do: the buttons may come to rest before they are unlocked.
    return stillFrames >= 30 && std::ranges::all_of(buttons(), &VanuButton::IsInteractable);
  });
  for (const Sighting& sighting : risky) {
    // Compared with where the button stands now, after the wait, so a sighting taken on the way
    // shows up as a distance.
    EXPECT_LT(glm::distance(sighting.where, sighting.button->GetNode().CanvasPosition()), 1)
        << sighting.button->GetNode().name << " at " << sighting.where.x << ", " << sighting.where.y;
  }
}

TEST(PopUps, TakePressesOnlyAtRestAndShowNoAdOrPriceOnTheirWay) {
  Scenario chest;
  chest.options.preferences = {"MainLevelIndex=4"};
  chest.Launch([](Driver& game) {
    WinIntoTheMapChest(game);
    // The node is enough here. Waiting until it takes presses would skip the movement that is to
    // be watched.
    game.Until("the gift", [] { return driver::FindButtonNode("NoThanks"); });
    ExpectToComeToRestSafely(game, "SagaChestScreen");
    game.Tap("NoThanks");
    game.UntilButton("Play");
    EXPECT_FALSE(driver::FindButtonNode("AdSheet/Close"));
  });

  Scenario lives;
  lives.options.preferences = {"MainLevelIndex=5", "inventory_Life=1"};
  lives.Launch([](Driver& game) {
    driver::PressOnUntil(game, "the menu", [] { return CanTap("Lives") && driver::OpenScreenNames().empty(); });
    game.Tap("Lives");
    game.UntilScreen("LifeScreen");
    ExpectToComeToRestSafely(game, "LifeScreen");
  });
}

// The doubler stays unseen until the level-complete card rests; Claim beside it waits with it, so that the row never
// shows a gap where the doubler is to stand.
TEST(PopUps, ShowTheButtonsOfARowTogether) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=6"};
  scenario.Launch([](Driver& game) {
    driver::EnterLevel(game);
    driver::Solve(game);
    // Both nodes have to exist first, because the loop below dereferences them in every frame.
    game.Until("the card", [] { return driver::FindButtonNode("WatchAd") && driver::FindButtonNode("Claim"); });
    // A frame in which neither button is seen adds to neither count. One seen alone adds to
    // framesApart, both seen to framesTogether.
    int framesApart = 0, framesTogether = 0;
    game.Until("both to take presses", [&] {
      const bool claim = IsSeen(*driver::FindButtonNode("Claim")), doubler = IsSeen(*driver::FindButtonNode("WatchAd"));
      (claim == doubler ? framesTogether : framesApart) += claim || doubler;
      return CanTap("Claim") && CanTap("WatchAd");
    });
    EXPECT_EQ(framesApart, 0);
    EXPECT_GT(framesTogether, 0);
  });
}

TEST(MapChest, OpensAsManyRewardsAsItShowsAndAGiftOfLivesBeats) {
  struct Case {
    int level;
    const char* opening;
    std::string secondAmount;
    const char* gift;
  };
  for (const Case& test :
       {Case{4, "Collect", "", "ClaimGiftBoxScreen"}, {15, "Collect2", "x1", "ClaimLifeGiftBoxScreen"}}) {
    Scenario scenario;
    scenario.options.preferences = {fmt::format("MainLevelIndex={}", test.level), "RewardedTestAutoSuccess=1"};
    scenario.Launch([&](Driver& game) {
      driver::Play(game, 1);
      game.TapWhenReady("Claim");
      driver::PressOnUntilScreen(game, "SagaChestScreen");
      const auto& screen = *Scenes::Root().GetInChildren<economy::SagaChestScreen>();
      EXPECT_EQ(screen.chest->chestAnimator->CurrentState(), test.opening);
      EXPECT_EQ(screen.chest->reward2Text->GetText(), test.secondAmount);
      game.UntilButton("WatchAd");
      EXPECT_EQ(screen.chestAnimator2->CurrentState(), "ClaimGiftBoxScreenIdle");
      game.TapWhenReady("WatchAd");
      // Waiting for a change of state, not for the expected one, lets a wrong animation fail with
      // its name instead of running out of time.
      game.Until("the gift opens", [&] { return screen.chestAnimator2->CurrentState() != "ClaimGiftBoxScreenIdle"; });
      EXPECT_EQ(screen.chestAnimator2->CurrentState(), test.gift);
      game.UntilButton("Play");
    });
  }
}

// Without its ad step, it closes by itself and the menu goes on.
TEST(MapChest, OfMoreThanTwoRewardsPaysThemAllButStaysShutShowingTheFirst) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=4"};
  scenario.options.tunables = {"SagaChestAdStepEnabled=false"};
  scenario.Launch([](Driver& game) {
    // Before the map first asks for chests.
    Resources::Override("SagaChest1", R"({"loopStart": 0, "interval": 0, "data": [{"level": 4, "ad_rewards": [],
        "free_rewards": [{"Type": 0, "Amount": 70}, {"Type": 1, "Amount": 2}, {"Type": 3, "Amount": 1}]}]})");
    driver::Play(game, 1);
    // Read between the win and the claim, so that the differences at the end are the chest's
    // goods.
    const int coins = Stored(Currency1), axes = Stored(Booster1), freezes = Stored(Booster2);
    game.TapWhenReady("Claim");
    game.UntilScreen("SagaChestScreen");
    const auto& chest = *Scenes::Root().GetInChildren<economy::SagaChest2>();
    EXPECT_EQ(chest.chestAnimator->CurrentState(), "");
    EXPECT_EQ(chest.rewardText->GetText(), "70");
    game.Until("the chest to close", [] { return !IsScreenOpen("SagaChestScreen"); });
    EXPECT_EQ(Shown(Currency1) - coins, 70);
    EXPECT_EQ(Shown(Booster1) - axes, 2);
    EXPECT_EQ(Shown(Booster2) - freezes, 1);
    game.UntilButton("Play");
  });
}

TEST(MapChest, RepeatsPastTheLastListedLevel) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=5"};
  scenario.Launch([](Driver& game) {
    driver::PressOnUntil(game, "the map", [] { return CanTap("Play"); });
    // Pairs of a level and the listed level whose chest it gets, with 0 for none. Levels past 45
    // repeat with a period of 31: 50 - 31 = 19, 76 - 31 = 45 and 1016 - 32 * 31 = 24. Level 49
    // falls on 18, which has no chest.
    for (const auto& [level, listed] : {std::pair{9, 9}, {10, 0}, {45, 45}, {49, 0}, {50, 19}, {76, 45}, {1016, 24}}) {
      EXPECT_EQ(SagaChestHelper::GetDataForLevel(level).value_or(economy::SagaChestItemData{}).level, listed) << level;
    }
  });
}

}  // namespace
}  // namespace belay::test
