/*
 * Scenario tests that play real levels through the driver and check how boosters affect the button
 * bar, the level clock and the inventory. Each test launches a LevelScenario at a chosen level and
 * does its work inside the callback, mixing taps and waits with direct reads of controller, level
 * and inventory state. Steps within a callback build on one another, since stock, clock and button
 * states carry over from one check to the next. Tunables and preferences have to be added to the
 * scenario's options before launch.
 */
#include "driver/board.h"
#include "economy/ads/ad_manager_adapter.h"
#include "engine/platform/display.h"
#include "framework/inventory/inventory_helper.h"
#include "framework/screens/screen_manager.h"
#include "gameplay/boosters/booster_button.h"
#include "gameplay/boosters/booster_controller.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

using namespace gameplay;
using enum InventoryItemType;

// Call this only while the level has a button for the type, because the lookup result is
// dereferenced directly.
BoosterButtonState StateOf(BoosterType type) { return BoosterController::FindButton(type)->State(); }
int Stock(InventoryItemType type) { return InventoryHelper::GetInventoryItem(type); }

// Using the freeze takes two taps: the first picks the booster, the second confirms it once the
// confirm button is ready.
void Freeze(Driver& game) {
  game.Tap("TimeFreeze");
  game.TapWhenReady("UseFreeze");
}

TEST(BoostersScenario, TheBarShowsFromItsOpenLevelAndStandsClearOfTheBanner) {
  struct Case {
    int level;
    const char* tunable;
    bool isShown;
    bool hasBanner;
  };
  // The first two rows sit one level below the opening level (3 against 4, 9 against 10). Where
  // isShown is false the callback returns before the banner check, so hasBanner has no effect
  // there.
  const Case cases[] = {{3, "InGameBoosterOpenLevel=4", false, true},
                        {9, "InGameBoosterOpenLevel=10", false, true},
                        {9, "InGameBoosterEnabled=false", false, true},
                        {9, "BannerEnabled=false", true, false},
                        {9, "BannerEnabled=true", true, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.tunable);
    LevelScenario scenario(each.level);
    scenario.options.tunables.push_back(each.tunable);
    scenario.LaunchIntoLevel([&](Driver&) {
      const std::optional<driver::SeenButton> cutter = driver::FindReachableButton("RopeCutter");
      ASSERT_EQ(cutter.has_value(), each.isShown);
      if (!cutter) return;
      // The banner offset and sizeDelta are in canvas units while the tap point is in pixels, so
      // both are scaled before comparing. Y grows downwards, so a smaller bottom means the button
      // ends above the banner.
      const float pixelsPerUnit = Display::Size().y / kCanvasHeight;
      const float bannerTop = Display::Size().y - economy::AdManagerAdapter::GetBannerAdOffset() * pixelsPerUnit;
      const float bottom = cutter->point.y + cutter->node->sizeDelta.y / 2 * pixelsPerUnit;
      EXPECT_EQ(bottom < bannerTop, each.hasBanner);
    });
  }
}

TEST(BoostersScenario, AnIntroductionGivesWayToItsBoosterWithoutStartingTheClock) {
  LevelScenario(4).Launch([](Driver& game) {
    driver::PressOnUntilScreen(game, "Booster1InfoScreen");
    game.Wait(1);
    EXPECT_FALSE(CanTap("TimeFreeze"));
    game.Tap("RopeCutter");
    EXPECT_FALSE(IsScreenOpen("Booster1InfoScreen"));
    // This short pause lands the second tap soon after the selection, where it must not toggle the
    // cutter off.
    game.Wait(0.4f);
    game.Tap("RopeCutter");
    EXPECT_EQ(BoosterController::ActiveBoosterType(), BoosterType::RopeCutter) << "a hasty second tap is ignored";
    EXPECT_FALSE(ClockRuns(game));
    game.Tap("Cancel");
    EXPECT_EQ(BoosterController::ActiveBoosterType(), BoosterType::None);

    game.Tap("TimeFreeze");
    game.Wait(1);
    EXPECT_TRUE(ShowsText("Unlocks at Level 7"));
    EXPECT_FALSE(CanTap("TimeFreeze"));
    // About 2.5 seconds after the tap the message has gone and the button accepts taps again; at 1
    // second it was still blocked.
    game.Wait(1.5f);
    EXPECT_FALSE(ShowsText("Unlocks at Level 7"));
    EXPECT_TRUE(CanTap("TimeFreeze"));
  });
}

TEST(BoostersScenario, TheClockWaitsForBothTheFreezeAndEveryScreen) {
  LevelScenario(8).LaunchIntoLevel([](Driver& game) {
    Freeze(game);
    ScreenManager::ShowScreen(ScreenType::DefaultInfoScreen);
    game.TapWhenReady("Continue");
    EXPECT_FALSE(ClockRuns(game)) << "a screen closed during the freeze";
    game.Tap("TimeFreeze");
    EXPECT_EQ(StateOf(BoosterType::TimeFreeze), BoosterButtonState::Playing);

    ScreenManager::ShowScreen(ScreenType::DefaultInfoScreen);
    // Six seconds outlast the freeze while the screen is still open, so the clock must still read
    // its full 60.
    game.Wait(6);
    EXPECT_EQ(StateOf(BoosterType::TimeFreeze), BoosterButtonState::Available);
    EXPECT_EQ(Level().levelTimeRemaining, 60) << "the freeze ended under a screen";
    game.Tap("Continue");
    EXPECT_TRUE(ClockRuns(game));

    Freeze(game);
    const float left = Level().levelTimeRemaining;
    // The freeze covers about six of these seconds, so only one comes off the clock.
    game.Wait(7);
    EXPECT_NEAR(Level().levelTimeRemaining, left - 1, 0.1);
    EXPECT_EQ(Stock(Booster2), 1);
  });
}

TEST(BoostersScenario, TheCutterStaysArmedWhileTheFreezeComesAndGoes) {
  LevelScenario(8).LaunchIntoLevel([](Driver& game) {
    game.Tap("RopeCutter");
    Freeze(game);
    game.Wait(7);
    // Counted after the freeze has ended and before the cut, so the later drop can only come from
    // the cutter.
    const int ropes = driver::RopesLeft();
    game.TapAt(driver::EndPoint(0));
    EXPECT_EQ(StateOf(BoosterType::RopeCutter), BoosterButtonState::Playing);
    game.Wait(2);
    EXPECT_LT(driver::RopesLeft(), ropes);
    EXPECT_EQ(Stock(Booster1), 2);
    EXPECT_EQ(StateOf(BoosterType::RopeCutter), BoosterButtonState::Available);
  });
}

TEST(BoostersScenario, ATimedBoosterIsFreeOncePerLevel) {
  LevelScenario(8).Launch([](Driver& game) {
    // Timed items are granted before the level is entered, which is why this test uses Launch and
    // then EnterLevel.
    InventoryHelper::AddInventoryItem(Booster2Timed, 600, "test");
    InventoryHelper::AddInventoryItem(Booster1Timed, 300, "test");
    driver::EnterLevel(game);
    // The first freeze is covered by the timed item and leaves stock at 3; the second, in the same
    // level, spends one and leaves 2.
    for (const int stock : {3, 2}) {
      Freeze(game);
      game.Wait(7);
      EXPECT_EQ(Stock(Booster2), stock);
    }
    EXPECT_EQ(StateOf(BoosterType::RopeCutter), BoosterButtonState::AvailableTimed);
    game.Run("pause");
    // Waiting 400 while paused exceeds the 300 granted to the cutter, so the button must fall back
    // to ordinary stock after resuming.
    game.Wait(400);
    game.Run("resume");
    game.Wait(2);
    EXPECT_EQ(StateOf(BoosterType::RopeCutter), BoosterButtonState::Available);
  });
}

TEST(BoostersScenario, AnExhaustedBoosterIsBoughtAndSelectedOrElseOpensTheShop) {
  LevelScenario scenario(8);
  scenario.options.preferences.insert(scenario.options.preferences.end(),
                                      {"inventory_Booster1=0", "inventory_Booster2=0", "inventory_Currency1=700"});
  scenario.LaunchIntoLevel([](Driver& game) {
    game.Tap("RopeCutter");
    // The expected balance is worked out from the loaded price, so it follows changes to the
    // booster data. It must stay too small to buy the freeze, or the shop would not open below.
    const int change = 700 - BoosterData::Load(BoosterType::RopeCutter).CurrencyPrice;
    EXPECT_EQ(Stock(Booster1), 1);
    EXPECT_EQ(StateOf(BoosterType::RopeCutter), BoosterButtonState::Selected);

    game.Tap("TimeFreeze");
    EXPECT_TRUE(IsScreenOpen("ShopScreen"));
    // An unchanged balance shows that the failed purchase took no currency.
    EXPECT_EQ(Stock(Currency1), change);
    EXPECT_EQ(StateOf(BoosterType::TimeFreeze), BoosterButtonState::Exhausted);
  });
}

}  // namespace
}  // namespace belay::test
