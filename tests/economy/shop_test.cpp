/*
 * Buys, scrolls and taps its way through the shop, the special offers and the free chest, and
 * checks the arithmetic of the tile layout directly. The cases reach the shop from the menu, as a
 * player does, or with a source and callback of their own, as another feature does. Purchases go
 * through the store's sheet to the success screen before stock is compared. The tap tests record a
 * position first and then press that spot whatever has come to lie there, which is how they catch
 * presses that land on the wrong button.
 */
#include "economy/purchases/iap_helper.h"
#include "economy/purchases/ltv_tracker.h"
#include "economy/shop/free_chest_helper.h"
#include "economy/shop/shop_booster_object_positioner.h"
#include "economy/shop/shop_text_item_positioner.h"
#include "economy/shop/special_offer_helper.h"
#include "economy/shop/special_offer_screen.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_view.h"
#include "gameplay/progress/level_helper.h"
#include "shopping.h"

namespace belay::test {
namespace {

using namespace economy;
using driver::FindButtonNode;
using testing::ElementsAre;
using enum ShopItemType;

// The amounts that a row shows, without their "x" and their words.
std::vector<std::string> AmountsOn(Node& row) {
  std::vector<std::string> amounts;
  for (const Text* text : row.GetAllInChildren<Text>()) {
    // Goods are the active labels directly under a node named Item; other text on the row stays
    // out. The trimming below turns x3 into 3, and a number with the word Tickets under it into
    // the number.
    if (!text->IsActiveAndEnabled() || text->GetNode().Parent()->name != "Item") continue;
    amounts.emplace_back(Trim(ReplaceAll(ReplaceAll(text->PlainText(), "x", ""), "\nTickets", "")));
  }
  return amounts;
}

// Everything but lives is set to zero once the store's sheet is up, so what is owned after the
// payment came from this purchase. The amounts on the row are read before that, since a bought
// offer gives way to the next.
void ExpectGrantsWhatItShows(Driver& game, ShopItemType row) {
  SCOPED_TRACE(EnumName(row));
  const std::string button = EnumName(row) + "/Buy";
  ASSERT_TRUE(FindButtonNode(button));
  const std::vector<std::string> shown = AmountsOn(*FindButtonNode(button)->Parent());
  Order(game, button);
  for (InventoryItemType type : EnumValues<InventoryItemType>()) {
    if (type != InventoryItemType::Life) InventoryHelper::SetInventoryItem(type, 0);
  }
  game.Tap("ConfirmPurchase");
  game.UntilScreen("PurchaseSuccess");

  std::vector<std::string> granted;
  for (InventoryItemType type : EnumValues<InventoryItemType>()) {
    // Timed stock is rounded to whole minutes after adding one second: 3599 becomes 3600 / 60 * 60
    // = 3600, and an unticked 3600 gives 3601 / 60 * 60 = 3600 as well. NoAds is left out because
    // it is checked on its own below.
    if (Owned(type) == 0 || type == InventoryItemType::Life || type == InventoryItemType::NoAds) continue;
    // A timed item may have ticked once.
    granted.push_back(InventoryHelper::GetAmountString(
        {type, InventoryHelper::IsTimedItem(type) ? (Owned(type) + 1) / 60 * 60 : Owned(type)}));
  }
  // Order counts too: granted follows the enum of item types, so a row has to list its goods in
  // that order.
  EXPECT_EQ(granted, shown);
  EXPECT_EQ(Owned(InventoryItemType::NoAds), row == SpecialOffer1);
  game.TapWhenReady("Continue");
  game.Wait(0.3f);
}

TEST(Shop, EveryRowGrantsWhatItShows) {
  Shopper player;
  player.options.tunables = {"SubscriptionEnabled=false"};
  player.Launch([](Driver& game) {
    OpenShop(game);
    // Order matters for the offers: SpecialOffer3 is not on sale beside SpecialOffer2 and comes up
    // once that is bought, so walking the enum upwards finds them in turn.
    for (ShopItemType row : EnumValues<ShopItemType>()) {
      if (ShopHelper::TryGetIAPType(row) && row != StarterPack2 && row != LimitedSub)
        ExpectGrantsWhatItShows(game, row);
    }
    EXPECT_FALSE(FindButtonNode("StarterPack2/Buy"));
    EXPECT_FALSE(FindButtonNode("SpecialOffer6/Buy"));
    EXPECT_TRUE(FindButtonNode("SpecialOffer7/Buy")) << "the last offer stays on sale";
  });
}

TEST(Shop, EachOpeningHasItsOwnSourceRowsAndCompletion) {
  Shopper().Launch([](Driver& game) {
    ReachMenu(game);
    std::vector<std::string> completed;
    OpenShopFrom(game, "ego_Time", [&] { completed.push_back("first"); }, {LimitedSub});
    EXPECT_FALSE(FindButtonNode("BuyMonthly"));
    EXPECT_FALSE(FindButtonNode("SpecialOffer3/Buy")) << "one offer only";
    // The order is broken off at the store's sheet. The callback must stay silent then, and the
    // shop has to stay open for the purchase that follows.
    Order(game, "SpecialOffer2/Buy");
    game.Tap("Close");
    game.TapWhenReady("Continue");
    EXPECT_THAT(completed, testing::IsEmpty()) << "after a failure";
    Buy(game, "SpecialOffer2/Buy");
    EXPECT_EQ(ScreenManager::GetActiveScreenCount(), 0);

    OpenShopFrom(game, "life_hud", [&] { completed.push_back("second"); });
    game.UntilButton("BuyMonthly");
    const Vec2 swipe = driver::FindReachableButton("BuyMonthly").value().point;
    game.Down(swipe);
    game.Move(swipe - Vec2(100, 0));
    game.Up();
    game.Wait(0.5f);
    Buy(game, "BuyLifetime");
    ReachMenu(game);
    // Each callback ran once, for its own opening; a first callback left registered would show up
    // again here.
    EXPECT_THAT(completed, ElementsAre("first", "second"));
    EXPECT_EQ(LTVTracker::GetIAPRecords().back().purchaseSource, "life_hud");
    EXPECT_EQ(ScreenManager::GetActiveScreenCount(), 0);
  });
}

TEST(Shop, ADisabledShopDoesNotCountAsOpen) {
  Shopper player;
  player.options.tunables = {"ShopEnabled=false"};
  player.Launch([](Driver& game) {
    // ReachMenu waits for the Shop button, which is missing here, so Play marks the menu instead.
    driver::PressOnUntil(game, "the menu", [] { return CanTap("Play"); });
    EXPECT_FALSE(CanTap("Shop"));
    OpenShopFrom(game, "booster_panel");
    EXPECT_FALSE(ScreenManager::isAnyPanelOpen());
  });
}

TEST(Shop, BoosterTilesFillTheirRowsEvenly) {
  // The index is the number of tiles, the list the tiles in each row: seven make 4 and 3 in the
  // plain layout, but 3, 2 and 2 in the heart one. Zero and ten both give no rows, so nine is the
  // largest count tried here that is laid out.
  const std::vector<int> plain[] = {{}, {1}, {2}, {3}, {2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4}, {3, 3, 3}, {}};
  const std::vector<int> heart[] = {{}, {1}, {2}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {3, 2, 2}, {3, 3, 2}, {3, 3, 3}, {}};
  for (int count = 0; count <= 10; ++count) {
    EXPECT_EQ(ShopBoosterObjectPositioner::TilesPerRow(count, false), plain[count]);
    EXPECT_EQ(ShopBoosterObjectPositioner::TilesPerRow(count, true), heart[count]);
  }
}

TEST(Shop, ATileAmountFollowsTheTileHeightBetweenItsTwoSizes) {
  using Fit = ShopTextItemPositioner::FontFit;
  // Between the two heights the size grows in a straight line: at 200 it is 30 + (200 - 100) /
  // (300 - 100) * (70 - 30) = 50. Outside them it stays at 30 or 70.
  constexpr Fit kFit{.minSize = 30, .minSizeAtHeight = 100, .maxSize = 70, .maxSizeAtHeight = 300};
  // Equal heights leave no span to divide by; the smaller size then applies, even at a height of
  // 500.
  constexpr Fit kFixed{.minSize = 40, .minSizeAtHeight = 200, .maxSize = 90, .maxSizeAtHeight = 200};
  const std::tuple<Fit, float, float> cases[] = {{kFit, 50, 30},  {kFit, 100, 30}, {kFit, 200, 50},
                                                 {kFit, 300, 70}, {kFit, 900, 70}, {kFixed, 500, 40}};
  for (const auto& [fit, height, size] : cases) EXPECT_FLOAT_EQ(fit.SizeAt(height), size) << height;
}

// A pack of five kinds of goods fits them into its frame as one of four does.
TEST(Shop, EveryRowShowsItsGoodsWithinItsFrame) {
  Shopper().Launch([](Driver& game) {
    OpenShop(game);
    int rows = 0;
    Scenes::Root().ForEach([&](Node& contents) {
      if (contents.name != "Contents" || !contents.IsActiveInHierarchy() || !contents.Get<StackLayout>()) return;
      const Rect frame = contents.Parent()->CanvasBounds();
      // A column of words and goods is no frame.
      if (contents.Parent()->Get<LayoutGroup>()) return;
      ++rows;
      for (const Text* label : contents.GetAllInChildren<Text>()) {
        if (!label->IsActiveAndEnabled()) continue;
        const Rect bounds = label->GetNode().CanvasBounds();
        EXPECT_TRUE(frame.Contains(bounds.min) && frame.Contains(bounds.max))
            << contents.Parent()->Parent()->name << ": " << label->PlainText();
      }
    });
    // Guards against a changed node name or layout that would leave the loop with nothing to
    // check.
    EXPECT_GE(rows, 12);
  });
}

// Scrolled to the bottom, a row lies under the header's lip and the awning, where none of it shows.
TEST(Shop, ARowScrolledUnderTheHeaderTakesNoPress) {
  Shopper(37).Launch([](Driver& game) {
    OpenShop(game);
    const ScrollView& list = *Scenes::Root().Find("ShopScreen")->GetInChildren<ScrollView>();
    while (list.Offset() < list.MaxOffset() - 1) {
      game.Down({270, 900});
      game.Move({270, 100});
      game.Wait(0.4f);
      game.Up();
    }
    game.Wait(1);
    float awningBottom = 0;
    for (const Image* image : Scenes::Root().Find("ShopScreen")->GetAllInChildren<Image>()) {
      if (image->SpriteName() != "shop/awning") continue;
      const Rect bounds = image->GetNode().LocalToScreen().Bounds(image->GetNode().LocalRect());
      // Driver points grow downwards, while the lower edge is the minimum in screen space; hence
      // min here and the largest y.
      awningBottom = std::max(awningBottom, driver::ToDriverPoint(bounds.min).y);
    }
    // At 0 the sweep below would not tap at all and the test would pass untried.
    ASSERT_GT(awningBottom, 0);

    for (const driver::SeenButton& button : driver::ReachableButtons()) {
      EXPECT_TRUE(button.name != "Buy" || button.point.y > awningBottom) << button.text << " at " << button.point.y;
    }
    // Taps down one column at every third point, from the top of the screen to the awning's edge,
    // as a covered price may lie at any height.
    for (float y = 1; y < awningBottom; y += 3) game.TapAt({417, y});
    game.Wait(1);
    EXPECT_FALSE(driver::FindButtonNode("ConfirmPurchase"));
    EXPECT_TRUE(IsScreenOpen("ShopScreen"));
  });
}

// A tap on a flung list stops it and opens nothing. A price tapped just after the list seems to stop, while it still
// creeps, opens no store sheet; one tapped once the list has not moved by a pixel for the guard's half second does.
TEST(Shop, APriceTakesATapOnlyOnceItsFlungListHasVisiblyStopped) {
  Shopper().Launch([](Driver& game) {
    OpenShop(game);
    game.Wait(1);
    const auto pointOf = [](const Node& node) {
      return driver::ToDriverPoint(node.LocalToScreen().Point(node.LocalRect().Center()));
    };
    const Node& row = *FindButtonNode("Coin2/Buy");
    // Where a player aims once the list rests: the price nearest the middle.
    const auto middlePrice = [&] {
      std::vector<Vec2> prices;
      for (VanuButton* button : row.GetInParents<ScrollView>()->Content().GetAllInChildren<VanuButton>()) {
        if (button->spends && button->GetNode().IsActiveInHierarchy()) prices.push_back(pointOf(button->GetNode()));
      }
      return *std::ranges::min_element(prices, {}, [](Vec2 point) { return std::abs(point.y - 585); });
    };
    // Three moves with no pause before the lift, so the list keeps gliding. A step of 60 drags 180
    // upwards; a negative step pulls the list back down.
    const auto fling = [&](float step) {
      game.Down({270, 700});
      for (int move = 1; move <= 3; ++move) game.Move({270, 700 - move * step});
      game.Up();
    };
    fling(60);
    game.Wait(0.3f);
    game.TapAt(middlePrice());
    const Vec2 stopped = pointOf(row);
    game.Wait(0.5f);
    EXPECT_LT(glm::distance(pointOf(row), stopped), 1) << "a tap stops the glide";
    EXPECT_FALSE(FindButtonNode("ConfirmPurchase"));

    fling(30);
    // Seen still: it moves by less than a pixel in a tenth of a second.
    for (Vec2 before = pointOf(row);; before = pointOf(row)) {
      game.Step(6);
      if (glm::distance(before, pointOf(row)) < 1) break;
    }
    // Less than the guard's half second, so this tap comes too early however still the list looks.
    game.Wait(0.3f);
    game.TapAt(middlePrice());
    game.Wait(1);
    EXPECT_FALSE(FindButtonNode("ConfirmPurchase")) << "tapped while it crept";

    fling(-30);
    // lastSeen moves on only after a full unit of travel, so slow creep adds up instead of passing
    // as rest: at 0.3 a frame the fourth frame reaches 1.2 and restarts the count. The reset is to
    // -1 because the loop's increment then makes it 0. The 33 frames are a little over the half
    // second.
    int framesStill = 0;
    for (Vec2 lastSeen = pointOf(row); framesStill < 33; ++framesStill) {
      game.Step();
      if (glm::distance(lastSeen, pointOf(row)) >= 1) lastSeen = pointOf(row), framesStill = -1;
    }
    game.TapAt(middlePrice());
    game.Wait(1);
    EXPECT_TRUE(FindButtonNode("ConfirmPurchase")) << "tapped once it had stopped";
  });
}

// The second tap of a double tap on a screen's close, 0.1 s or 0.25 s after the first, acts on nothing that the closing
// uncovers: not the No Ads button under the Club's offer, not Settings under the shop's close. A deliberate tap there a
// moment later does.
TEST(Shop, ADoubleTapOnAScreensCloseActsOnNothingBeneath) {
  Shopper().Launch([](Driver& game) {
    ReachMenu(game);
    // Opener, the screen it opens, and the screen that a tap on the uncovered spot opens. No Ads
    // lies under the close button of the very screen it opens, so there the last two are the same.
    for (const auto& [opener, opened, beneath] : {std::tuple{"NoAds", "SubscriptionScreen", "SubscriptionScreen"},
                                                  std::tuple{"Shop", "ShopScreen", "SettingsScreen"}}) {
      for (const float gap : {0.1f, 0.25f}) {
        SCOPED_TRACE(fmt::format("{} {}", opener, gap));
        game.TapWhenReady(opener);
        game.UntilScreen(opened);
        game.Wait(1);
        const Vec2 close = driver::FindReachableButton("Close").value().point;
        game.TapAt(close);
        game.Wait(gap - 2 * kFrameSeconds);
        game.TapAt(close);
        game.Wait(0.5f);
        EXPECT_FALSE(IsScreenOpen(opened) || IsScreenOpen(beneath));
        // The same spot must work again half a second later, which shows that the guard lets go
        // and that a button does lie there.
        game.TapAt(close);
        game.UntilScreen(beneath);
        game.Wait(1);
        game.Tap("Close");
        game.Wait(0.5f);
      }
    }
  });
}

TEST(SpecialOffers, ComeOnScheduleAndMoveOnOnceBought) {
  Shopper player;
  player.options.tunables = {"SubscriptionEnabled=false", "LimitedTimeOfferEnabled=false"};
  // Flags in the order of the offers: the second is already bought, so the schedule goes from 1
  // straight to 3.
  player.options.preferences.push_back("BoughtSpecialOffers=[false,true]");
  player.Launch([](Driver& game) {
    ReachMenu(game);
    std::vector<std::string> schedule;
    for (int level = 1; level <= 42; ++level) {
      gameplay::LevelHelper::SetLevelIndex(level);
      const auto screen = SpecialOfferHelper::ShouldShowOfferScreen(SpecialOfferTrackType::Normal, level);
      if (screen) schedule.push_back(fmt::format("{}:{}", level, EnumName(*screen).back()));
    }
    EXPECT_THAT(schedule, ElementsAre("11:1", "14:1", "18:3", "24:3", "36:3", "42:3"));

    bool completed = false;
    SpecialOfferFlowItem(true).Process([&] { completed = true; });
    EXPECT_TRUE(IsScreenOpen("SpecialOffer3"));
    game.TapWhenReady("Buy");
    game.TapWhenReady("ConfirmPurchase");
    game.UntilScreen("PurchaseSuccess");
    EXPECT_TRUE(completed);
    EXPECT_EQ(SpecialOfferHelper::GetStep(SpecialOfferTrackType::Normal), 3);
  });
}

TEST(FreeChest, IsFreeOnceThenCostsAnAdEverySixHours) {
  Shopper player(12);
  // A ticket stands in for each ad.
  player.options.preferences.push_back("inventory_SkipAdTicket=2");
  // Sets follow the openings: 0 is the free one, 1 and 2 the ones paid for with an ad. The shown
  // stock is compared, so the reward must have reached the counter too.
  const auto open = [](Driver& game, const char* button, size_t set) {
    const RewardData reward = FreeChestHelper::GetData().rewardData[set].rewards[0];
    const int before = Owned(reward.Type);
    game.TapWhenReady(button);
    game.TapWhenReady("Claim");
    EXPECT_EQ(InventoryHelper::GetInventoryItem(reward.Type, true), before + reward.Amount);
  };
  player.Launch([&](Driver& game) {
    driver::PressOnUntilScreen(game, "FreeChestIntroScreen");
    ReachMenu(game);
    EXPECT_TRUE(ShowsText("FREE"));
    OpenShop(game);
    // The chest's mark goes with the free opening; the ad chest that follows is not free.
    EXPECT_TRUE(ShowsText("!"));
    open(game, "OpenFree", 0);
    game.UntilButton("WatchAd");
    EXPECT_FALSE(ShowsText("!"));
    open(game, "WatchAd", 1);
    game.TapWhenReady("Close");
    EXPECT_FALSE(ShowsText("FREE"));
  });
  // Five hours leave the chest locked. The clock command then adds 3600 seconds to make the six,
  // while the game is running.
  player.options.clock += 5 * 3600;
  player.Launch([&](Driver& game) {
    OpenShop(game);
    EXPECT_FALSE(CanTap("WatchAd"));
    game.Run("clock 3600");
    game.TapWhenReady("Close");
    EXPECT_FALSE(ShowsText("FREE")) << "the chest is ready, but only for an ad";
    OpenShop(game);
    EXPECT_FALSE(ShowsText("!"));
    open(game, "WatchAd", 2);
  });
}

// The free Open turns into one that asks for an ad, in the same place: taps that open and collect the free chest,
// however quick, start no ad, while a tap meant for the ad's Open still does.
TEST(FreeChest, TapsMeantForTheFreeOneStartNoAd) {
  Shopper(12).Launch([](Driver& game) {
    OpenShop(game);
    game.UntilButton("OpenFree");
    // The later taps use this fixed point, whatever lies there by then, since the ad's Open takes
    // the free one's place.
    const Vec2 open = driver::FindReachableButton("OpenFree").value().point;
    game.TapAt(open);
    game.Wait(0.1f);
    game.TapAt(open);
    game.UntilButton("FreeChestScreen/Claim");
    for (int tap = 0; tap < 4; ++tap) {
      game.TapAt(open);
      game.Wait(0.1f);
    }
    game.Wait(1);
    EXPECT_FALSE(IsScreenOpen("FreeChestScreen"));
    EXPECT_FALSE(FindButtonNode("AdSheet/Close"));
    game.TapWhenReady("WatchAd");
    game.UntilButton("AdSheet/Close");
  });
}

}  // namespace
}  // namespace belay::test
