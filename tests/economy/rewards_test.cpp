#include "driver/play.h"
#include "economy/rewards/daily_reward_helper.h"
#include "economy/rewards/saga_chest_helper.h"
#include "engine/core/log.h"
#include "framework/inventory/inventory_helper.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using economy::DailyRewardHelper;
using economy::SagaChestHelper;
using enum InventoryItemType;

constexpr int kDay = 86400;

int Stored(InventoryItemType kind) { return InventoryHelper::GetInventoryItem(kind); }
int Shown(InventoryItemType kind) { return InventoryHelper::GetInventoryItem(kind, true); }

TEST(DailyReward, IsPaidOnceADayAndMovesOnOnlyByClaims) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=8", "LastClaimedDailyRewardIndex=5"};
  scenario.Launch([](Driver& game) {
    driver::PressOnUntilScreen(game, "DailyRewardScreen");
    const int coins = Stored(Currency1);
    game.TapWhenReady("Day7");
    EXPECT_FALSE(CanTap("Claim") || CanTap("Day7"));
    game.UntilButton("Play");
    EXPECT_EQ(Shown(Currency1), coins + 1000);
  });
  scenario.Launch([](Driver& game) { game.UntilButton("Play"); });

  scenario.options.clock += 4 * kDay;
  scenario.Launch([](Driver& game) {
    game.UntilScreen("DailyRewardScreen");
    const int coins = Stored(Currency1);
    game.TapWhenReady("Claim");
    EXPECT_EQ(Stored(Currency1), coins + 100);
    EXPECT_EQ(DailyRewardHelper::GetDailyRewardDayToClaim(), 1);
  });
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
    driver::Play(game, 1);
    game.TapWhenReady("Claim");
    game.UntilScreen("SagaChestScreen");
    EXPECT_EQ(Stored(Currency1) - Shown(Currency1), 100);
    game.UntilButton("NoThanks");
    const int coins = Shown(Currency1), axes = Shown(Booster1);
    EXPECT_EQ(coins, Stored(Currency1));

    game.TapWhenReady("WatchAd");
    game.TapWhenReady("AdSheet/Close");
    game.UntilButton("NoThanks");
    EXPECT_EQ(Stored(Currency1), coins);

    game.Wait(5);
    game.TapWhenReady("WatchAd");
    game.Wait(4);
    game.TapWhenReady("AdSheet/Close");
    game.UntilButton("Play");
    EXPECT_EQ(Shown(Currency1), coins + 150);
    EXPECT_EQ(Shown(Booster1), axes + 1);
  });
  // Only the win opens it.
  scenario.Launch([](Driver& game) { game.UntilButton("Play"); });
}

TEST(MapChest, RepeatsPastTheLastListedLevel) {
  Scenario scenario;
  scenario.options.preferences = {"MainLevelIndex=5"};
  scenario.Launch([](Driver& game) {
    driver::PressOnUntil(game, "the map", [] { return CanTap("Play"); });
    for (const auto& [level, listed] : {std::pair{9, 9}, {10, 0}, {45, 45}, {49, 0}, {50, 19}, {76, 45}, {1016, 24}}) {
      EXPECT_EQ(SagaChestHelper::GetDataForLevel(level).value_or(economy::SagaChestItemData{}).level, listed) << level;
    }
  });
}

}  // namespace
}  // namespace belay::test
