/*
 * Buys products in a simulated game and checks what the player ends up with: coins, no-ads, plans
 * and purchase records. A Shopper keeps its options and data folder from one launch to the next,
 * so a test can kill the game, damage a file or move the clock in between and see what the next
 * launch makes of it. Order starts a purchase and ConfirmPurchase pays for it, while Buy goes the
 * whole way. The store keeps books of its own beside the game's save, and the recovery tests rely
 * on these to deliver what was paid, once. Some subscription tests skip the shop and call the
 * helpers directly.
 */
#include <map>
#include <span>

#include <nlohmann/json.hpp>

#include "analytics/segmentation/segmentation_helper.h"
#include "economy/purchases/base_iap_platform.h"
#include "economy/purchases/iap_helper.h"
#include "economy/purchases/ltv_tracker.h"
#include "economy/purchases/subscription_helper.h"
#include "economy/purchases/subscription_screen.h"
#include "economy/shop/special_offer_helper.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/storage/database.h"
#include "framework/time/date_time_utils.h"
#include "gameplay/progress/level_helper.h"
#include "shopping.h"
#include "support/journal.h"

namespace belay::test {
namespace {

using namespace economy;
using enum InventoryItemType;

// The balance of a new save, what coin_1 adds to it and what one paid week of a plan adds. One
// small pack therefore makes 3000 coins, and one week of a plan makes 2000.
constexpr int kStartCoins = 500, kSmallPack = 2500, kWeeklyCoins = 1500, kDay = 86400;

TEST(Purchases, PricesAreWrittenAsTheirCurrencyIs) {
  // The label may stand before the amount, after it, or after it with a space. The last row
  // expects the bare amount, with no label at all.
  for (const auto& [code, label] :
       {std::pair{"USD", "$4.90"}, {"DKK", "4.90 kr."}, {"RUB", "4.90₽"}, {"BRL", "4.90"}}) {
    EXPECT_EQ(BaseIAPPlatform::FormatPrice({"id", "4.90", code}), label);
  }
}

TEST(Purchases, EveryProductHasItsOwnNameAndAPrice) {
  Shopper().Launch([](Driver& game) {
    ReachMenu(game);
    for (IAPItemType type : EnumValues<IAPItemType>()) {
      EXPECT_EQ(IAPHelper::RequireItem(type).AndroidName, EnumName(type));
      // The leading sign also rules out the \"---\" shown for a product without a usable price.
      EXPECT_THAT(IAPHelper::GetPriceString(type), testing::StartsWith("$")) << EnumName(type);
    }
  });
}

TEST(Purchases, AProductWhosePriceIsNoPositiveNumberIsNotOffered) {
  // Each row breaks the rule in another way: below zero, not a number, too large for a double
  // (which ends near 1.8e308), empty, and zero.
  const std::pair<IAPItemType, const char*> hostile[] = {{IAPItemType::coin_1, "-1.99"},
                                                         {IAPItemType::coin_2, "NaN"},
                                                         {IAPItemType::coin_3, "1e400"},
                                                         {IAPItemType::coin_4, ""},
                                                         {IAPItemType::booster_pack_1, "0.00"}};
  Json prices = Json::parse(Resources::LoadText("StandIns/StorePrices").value());
  for (const auto& [type, price] : hostile) {
    for (Json& listing : prices["listings"]) {
      // Listing ids carry a prefix before the product's name. The dot in the match keeps one name
      // from matching the tail of a longer one.
      if (listing["id"].get<std::string>().ends_with("." + EnumName(type))) listing["price"] = price;
    }
  }
  Resources::Override("StandIns/StorePrices", prices.dump());
  Shopper player;
  player.allowErrors = true;
  player.Launch([&](Driver& game) {
    OpenShop(game);
    for (const auto& [type, price] : hostile) {
      SCOPED_TRACE(price);
      EXPECT_EQ(IAPHelper::GetPriceString(type), "---");
      EXPECT_EQ(std::ranges::count_if(Log::Errors(),
                                      [&](const std::string& line) {
                                        return line.find(IAPHelper::RequireItem(type).GetNameWithPrefix() +
                                                         " is not offered") != std::string::npos;
                                      }),
                1);
    }
    // With one line found for each bad price, an equal total proves that nothing else was logged.
    // The next check shows that a product beside them keeps its price.
    EXPECT_EQ(Log::Errors().size(), std::size(hostile));
    EXPECT_EQ(IAPHelper::GetPriceString(IAPItemType::booster_pack_2), "$1.99");
    game.ScrollTo("Coin1/Buy");
    game.TapWhenReady("Coin1/Buy");
    game.UntilScreen("PurchaseFail");
    // The refusal must come before the store is asked, so that no payment can start for a product
    // without a valid price.
    EXPECT_TRUE(ReceivedCalls(sdk::Service::store, "purchase").empty());
    EXPECT_EQ(OwnedCoins(), kStartCoins);
  });
}

// Keeps the digits alone, so \"$4.90\" becomes 490. This needs a price written with two decimals;
// \"---\" has no digits and gives no number to return.
int PriceInCents(IAPItemType product) {
  std::string price = IAPHelper::GetPriceString(product);
  std::erase_if(price, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); });
  return ParseInt(price).value();
}

// Adds up repeated entries of the same kind and gives 0 when the product holds none, so products
// with different goods can still be compared.
int AmountOf(IAPItemType product, InventoryItemType kind) {
  int sum = 0;
  for (const RewardData& reward : IAPHelper::GetRewards(product)) sum += reward.Type == kind ? reward.Amount : 0;
  return sum;
}

// Calls `check` with each pair of the products in which the first costs more.
void ForEachDearerOne(std::span<const IAPItemType> products, const auto& check) {
  // Goes through ordered pairs, so each unequal pair reaches the check once, dearer first.
  // Products of equal price are skipped both ways round, which also keeps a product from meeting
  // itself.
  for (const IAPItemType dearer : products) {
    for (const IAPItemType cheaper : products) {
      if (PriceInCents(dearer) > PriceInCents(cheaper)) check(dearer, cheaper);
    }
  }
}

// The bundles of coins, boosters and unlimited lives that the shop, its offers and the level-fail screen sell: a
// dearer one holds at least as much of each.
TEST(Purchases, ADearerBundleHoldsAtLeastAsMuchOfEach) {
  Shopper().Launch([](Driver& game) {
    ReachMenu(game);
    using enum IAPItemType;
    constexpr IAPItemType kBundles[] = {special_offer_2,
                                        special_offer_3,
                                        special_offer_4,
                                        special_offer_5,
                                        special_offer_6,
                                        special_offer_7,
                                        starter_pack,
                                        master_pack,
                                        mega_pack,
                                        epic_pack,
                                        giant_pack,
                                        legendary_pack,
                                        end_game_special_offer_1,
                                        end_game_special_offer_2,
                                        end_game_special_offer_3};
    ForEachDearerOne(kBundles, [](IAPItemType dearer, IAPItemType cheaper) {
      for (const InventoryItemType kind : {Currency1, Booster1, Booster2, UnlimitedLifeTimed}) {
        EXPECT_GE(AmountOf(dearer, kind), AmountOf(cheaper, kind))
            << EnumName(dearer) << " over " << EnumName(cheaper) << " in " << EnumName(kind);
      }
    });
  });
}

// The shop's standing packs, with tickets and without, hold different goods; a dearer one is worth at least as much,
// each good counted at the lowest price the shop sells it for alone. So a pack with tickets may hold fewer coins than a
// cheaper one without, but only where its tickets buy more than it lacks.
TEST(Purchases, ADearerPackOfTheShopIsWorthAtLeastAsMuch) {
  Shopper().Launch([](Driver& game) {
    ReachMenu(game);
    using enum IAPItemType;
    std::map<InventoryItemType, double> centsEach;
    for (const IAPItemType single : EnumValues<IAPItemType>()) {
      const std::vector<RewardData>& rewards = IAPHelper::GetRewards(single);
      // A product with several goods gives no price for any single one of them, and an amount of
      // zero would divide by zero.
      if (rewards.size() != 1 || rewards[0].Amount <= 0) continue;
      // For example, 2500 coins at $1.99 come to 199 / 2500, about 0.08 cents a coin.
      const double cents = double(PriceInCents(single)) / rewards[0].Amount;
      // The first product of a kind sets the price; later ones can lower it but not raise it.
      // Without the comparison the result would depend on the order of the enum.
      auto [at, added] = centsEach.try_emplace(rewards[0].Type, cents);
      if (!added) at->second = std::min(at->second, cents);
    }
    const auto worth = [&](IAPItemType pack) {
      double sum = 0;
      // A good that is not sold alone has no entry here, and at() then throws rather than letting
      // the good count as worthless.
      for (const RewardData& reward : IAPHelper::GetRewards(pack)) sum += reward.Amount * centsEach.at(reward.Type);
      return sum;
    };
    constexpr IAPItemType kPacks[] = {starter_pack,
                                      starter_pack_2,
                                      master_pack,
                                      mega_pack,
                                      epic_pack,
                                      giant_pack,
                                      legendary_pack,
                                      skip_ad_special_offer_1,
                                      skip_ad_special_offer_2,
                                      skip_ad_special_offer_3,
                                      skip_ad_special_offer_4,
                                      skip_ad_special_offer_5};
    ForEachDearerOne(kPacks, [&](IAPItemType dearer, IAPItemType cheaper) {
      EXPECT_GE(worth(dearer), worth(cheaper)) << EnumName(dearer) << " over " << EnumName(cheaper);
    });
  });
}

TEST(Purchases, AKillAtAnyStageLeavesItGrantedOnce) {
  // Paid, granted, and confirmed to the store.
  for (int framesAfterGrant : {-1, 0, 30}) {
    SCOPED_TRACE(framesAfterGrant);
    Shopper player;
    player.LaunchAndKill([&](Driver& game) {
      OpenShop(game);
      Order(game, "Coin1/Buy");
      game.Tap("ConfirmPurchase");
      // With -1 the game dies right after the payment, without waiting for any grant, so the coins
      // may have to come on the next launch.
      if (framesAfterGrant < 0) return;
      game.Until("the grant", [] { return OwnedCoins() > kStartCoins; });
      game.Step(framesAfterGrant);
    });
    // The first launch may still have to deliver the pack; the second proves that it is not
    // delivered again.
    for (int launch = 0; launch < 2; ++launch) {
      player.Launch([](Driver& game) {
        ReachMenu(game);
        EXPECT_EQ(OwnedCoins(), kStartCoins + kSmallPack);
        // Stops here when nothing was recorded, because the next line reads the first record
        // without checking that there is one.
        ASSERT_EQ(IAPHelper::GetPurchaseCountForItem(IAPItemType::coin_1), 1);
        EXPECT_EQ(LTVTracker::GetIAPRecords()[0].purchaseSource, "shop");
        EXPECT_FLOAT_EQ(LTVTracker::GetIAPRevenueForCurrency("USD"), 1.99f);
        EXPECT_EQ(SegmentationHelper::IAPSegment(), PlayerSegment::Payer);
      });
    }
  }
}

// The store's books end in a purchase cut short, after one that was paid and not yet delivered.
TEST(Purchases, DamagedBooksAtTheStoreStillDeliverWhatTheyHoldWhole) {
  Shopper player;
  player.LaunchAndKill([](Driver& game) {
    OpenShop(game);
    Order(game, "Coin1/Buy");
    game.Tap("ConfirmPurchase");
  });
  const std::filesystem::path books = player.options.dataFolder / "store.json";
  std::string torn = ReadFile(books).value();
  // Cuts the file at the last closing bracket and appends an entry that breaks off inside a key.
  // The file as a whole no longer parses, while the paid purchase before the cut is still
  // complete.
  torn.replace(torn.rfind(']'), std::string::npos, R"(,{"id":"cut","productId":"com.vanu.belay.coin_2","ty)");
  WriteFile(books, torn);

  player.allowErrors = true;
  player.Launch([&](Driver& game) {
    ReachMenu(game);
    game.Wait(1);
    EXPECT_EQ(OwnedCoins(), kStartCoins + kSmallPack);
    // One error must tell the whole story: which file, where the copy went and which product was
    // saved. The half-written entry must not be named among the rescued ones.
    EXPECT_THAT(Log::Errors(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("store.json is damaged"), testing::HasSubstr("kept as store.json.damaged-1"),
                    testing::HasSubstr("(com.vanu.belay.coin_1)"), testing::Not(testing::HasSubstr("cut")))));
  });
  EXPECT_EQ(ReadFile(books.string() + ".damaged-1"), torn);
  // Errors fail the launch again from here on, so books that were still damaged would show up, and
  // so would a second grant of the same pack.
  player.allowErrors = false;
  player.Launch([](Driver& game) {
    ReachMenu(game);
    game.Wait(1);
    EXPECT_EQ(OwnedCoins(), kStartCoins + kSmallPack);
    EXPECT_EQ(IAPHelper::GetPurchaseCountForItem(IAPItemType::coin_1), 1);
  });
}

TEST(Purchases, TheSwitchBackToANonPayerForgetsThemUntilTheNextFirstPurchase) {
  Shopper().Launch([](Driver& game) {
    OpenShop(game);
    Buy(game, "Coin1/Buy");
    ASSERT_EQ(LTVTracker::GetIAPRecords().size(), 1u);
    // As the debug panel's switch does.
    SegmentationHelper::BecomeNonPayer();
    EXPECT_THAT(LTVTracker::GetIAPRecords(), testing::IsEmpty());
    EXPECT_EQ(SegmentationHelper::IAPSegment(), PlayerSegment::NonPayer);
    Buy(game, "Coin1/Buy");
    // One and not two: the record forgotten above must not come back along with the new one.
    EXPECT_EQ(LTVTracker::GetIAPRecords().size(), 1u);
    EXPECT_EQ(SegmentationHelper::IAPSegment(), PlayerSegment::Payer);
  });
}

TEST(Purchases, AnAnswerLostOrOvertakenStillGrantsOnce) {
  // The store books the payment, then its answer is lost, or the game looks at the books before it arrives.
  struct Case {
    // Commands run between the payment and the outcome screen. In the first case the player is
    // told of a failure although the money is booked; in the second, success is shown as usual.
    std::vector<std::string> afterPaying;
    const char* outcome;
  };
  for (const auto& [afterPaying, outcome] :
       {Case{{"service store silent"}, "PurchaseFail"}, Case{{"pause", "resume"}, "PurchaseSuccess"}}) {
    SCOPED_TRACE(outcome);
    Shopper player;
    player.Launch([&](Driver& game) {
      OpenShop(game);
      Order(game, "Coin1/Buy");
      game.Tap("ConfirmPurchase");
      for (const std::string& command : afterPaying) game.Run(command);
      game.UntilScreen(outcome);
      game.TapWhenReady("Continue");
      // Brings the silent store back, after which the grant must follow even though the failure
      // screen has already been closed.
      game.Run("service store ok");
      game.Until("the grant", [] { return OwnedCoins() > kStartCoins; });
      // Leaves time for a late answer to arrive, which would show as 5500 coins if the same
      // payment were granted twice.
      game.Wait(15);
      EXPECT_EQ(OwnedCoins(), kStartCoins + kSmallPack);
    });
    player.Launch([](Driver& game) {
      ReachMenu(game);
      EXPECT_EQ(OwnedCoins(), kStartCoins + kSmallPack);
      EXPECT_EQ(IAPHelper::GetPurchaseCountForItem(IAPItemType::coin_1), 1);
    });
  }
}

TEST(Purchases, OneThatCouldNotBeSavedIsDeliveredAgain) {
  Shopper player;
  // Runs one statement on the save file directly. It is called between launches, while no game is
  // running on that file.
  const auto alterSave = [&](const char* statement) {
    Database(player.options.dataFolder / "preferences.db", statement);
  };
  // The first launch creates the table, and SQLite refuses a trigger on a table that does not
  // exist.
  player.Launch(ReachMenu);
  // Makes the save fail for the purchase records alone; writes under other keys still go through.
  alterSave(
      "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'iap_records' "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  player.allowErrors = true;
  player.Launch([](Driver& game) {
    OpenShop(game);
    Buy(game, "Coin1/Buy");
    EXPECT_THAT(Log::Errors(), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
  });
  alterSave("DROP TRIGGER full");
  player.allowErrors = false;
  player.Launch([](Driver& game) {
    ReachMenu(game);
    // One pack in total, not two: the coins granted in the launch whose save failed must not have
    // been kept beside the ones delivered again.
    EXPECT_EQ(OwnedCoins(), kStartCoins + kSmallPack);
  });
}

TEST(Purchases, NoAdsIsSoldInsideALevelOverItsOverlays) {
  Shopper().Launch([](Driver& game) {
    driver::EnterLevel(game);
    int completions = 0;
    ScreenManager::ShowScreen(ScreenType::SpecialOffer1, [&] { ++completions; });
    Buy(game, "Buy");
    EXPECT_FALSE(IsScreenOpen("SpecialOffer1"));
    // The callback given to the screen must run exactly once, although the screen was closed by a
    // purchase and not by the player.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Owned(NoAds), 1);
    EXPECT_EQ(LTVTracker::GetIAPRecords().at(0).purchaseSource, "banner_close_in_game");
  });
}

TEST(Purchases, ACancelAFailureOrSilenceGrantsNothingAndFreesTheButtons) {
  Shopper().Launch([](Driver& game) {
    OpenShop(game);
    // Waits for the failure, leaves it, and checks that no coins came. The taps on the same buy
    // button that follow prove that it was freed.
    const auto expectFailure = [&] {
      game.UntilScreen("PurchaseFail");
      game.TapWhenReady("Continue");
      game.Wait(0.3f);
      EXPECT_EQ(OwnedCoins(), kStartCoins);
    };
    Order(game, "Coin1/Buy");
    // Silence is no failure while the store's own dialog waits for the player. Closing that dialog
    // afterwards is what cancels the purchase.
    game.Wait(20);
    EXPECT_FALSE(IsScreenOpen("PurchaseFail")) << "the player may take their time";
    game.Tap("Close");
    expectFailure();
    for (const char* fault : {"service store fail", "service store silent"}) {
      game.Run(fault);
      // No confirmation is tapped here: the store either refuses the order or does not answer it,
      // and both must end on the same failure screen.
      game.TapWhenReady("Coin1/Buy");
      expectFailure();
    }
    game.Run("service store ok");
    Buy(game, "Coin1/Buy");
    // A single pack also shows that none of the three failed attempts was delivered late.
    EXPECT_EQ(OwnedCoins(), kStartCoins + kSmallPack);
  });
}

TEST(Purchases, PricesArriveWhenASilentStoreComesBack) {
  Shopper player;
  // The store is silent from the start, so the shop has to open without any prices and fill them
  // in later.
  player.options.services = {"store=silent"};
  player.Launch([](Driver& game) {
    OpenShop(game);
    EXPECT_TRUE(ShowsText("---"));
    game.Run("service store ok");
    game.Until("prices", [] { return !ShowsText("---"); });
  });
}

TEST(Purchases, ALostSaveGetsNoAdsAndAPlanBackButNotTheCoins) {
  for (const auto& [subscriptions, button] :
       {std::pair{"SubscriptionEnabled=false", "SpecialOffer1/Buy"}, {"SubscriptionEnabled=true", "BuyMonthly"}}) {
    SCOPED_TRACE(button);
    // The tunable decides what the shop sells: the no-ads offer, bought for good, or a monthly
    // plan that includes no-ads. Both must bring no-ads back, each by its own route.
    const bool plan = std::string_view(button) == "BuyMonthly";
    Shopper player;
    player.options.tunables = {subscriptions};
    player.Launch([&](Driver& game) {
      OpenShop(game);
      Buy(game, button);
    });
    // SQLite can hold recent commits in the -wal file, so the database is lost for certain only
    // when its companions go too. The store's books stay in the folder, and the purchases return
    // from there. Removing a file that is not there is no error.
    for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
      std::filesystem::remove(player.options.dataFolder / file);
    }
    // The level went with the save and is set anew.
    player.options.preferences = {"MainLevelIndex=5"};
    player.Launch([&](Driver& game) {
      ReachMenu(game);
      EXPECT_EQ(Owned(NoAds), 1);
      EXPECT_EQ(OwnedCoins(), kStartCoins);
      EXPECT_EQ(SpecialOfferHelper::IsNoAdsBought(), !plan);
      EXPECT_EQ(SubscriptionHelper::IsSubscriptionActive(IAPItemType::limited_sub), plan);
      // A purchase that is restored must not count as new revenue.
      EXPECT_EQ(LTVTracker::GetIAPRevenueForCurrency("USD"), 0);
    });
  }
}

TEST(Subscriptions, PayEveryWeekSinceThePurchaseUntilTheyEnd) {
  Shopper player;
  player.Launch([](Driver& game) {
    OpenShop(game);
    Buy(game, "BuyMonthly");
    EXPECT_FALSE(IsScreenOpen("ShopScreen"));
    ReachMenu(game);
    game.Wait(5);
    EXPECT_EQ(InventoryHelper::GetInventoryItem(Currency1, true), kStartCoins + kWeeklyCoins);
  });
  const int64_t bought = player.options.clock;
  // Days since the purchase, and the weeks paid by then. A week is paid at its start, so day 8
  // gives 8 / 7 + 1 = 2 and day 22 gives 4. The plan ends after 30 days, which holds the starts on
  // days 0, 7, 14, 21 and 28, so the count stays at 5.
  for (const auto& visit : {std::pair{4, 1}, {8, 2}, {9, 2}, {22, 4}, {60, 5}, {90, 5}}) {
    SCOPED_TRACE(visit.first);
    player.options.clock = bought + visit.first * kDay;
    player.Launch([&](Driver& game) {
      ReachMenu(game);
      EXPECT_EQ(InventoryHelper::GetInventoryItem(Currency1, true), kStartCoins + visit.second * kWeeklyCoins);
      EXPECT_EQ(Owned(NoAds), visit.first < 30);
      EXPECT_EQ(SubscriptionHelper::IsSubscriptionActive(IAPItemType::limited_sub), visit.first < 30);
    });
  }
}

// Notes each reward screen once it waits for the tap: its title and what it shows.
struct RewardScreenWatch {
  // The hook captures this object's address, so the watch must stay where it was made. The driver
  // has a single such hook, so a second watch on the same game would replace the first.
  explicit RewardScreenWatch(Driver& game) : game(game) {
    game.afterStep = [this] { Look(); };
  }
  // Clears the hook before the object goes, as the driver outlives it and would otherwise call
  // into a dead watch.
  ~RewardScreenWatch() { game.afterStep = nullptr; }

  void Look() {
    // Stores the new state and returns the old one, so a screen that stays up for many steps is
    // noted once, on the step when it becomes tappable.
    const bool wasWaiting = std::exchange(waiting, IsScreenOpen("RewardScreen") && CanTap("Claim"));
    if (!waiting || wasWaiting) return;
    const std::vector<std::string> texts = driver::VisibleTexts();
    // From this text the search goes back to the nearest one ending in \"!\", which is taken as
    // the title. Texts \"Weekly Gift!\", \"1500\", \"x2\", \"x2\", \"Tap to collect\" are thus
    // noted as \"Weekly Gift! 1500 x2 x2\".
    const auto end = std::ranges::find(texts, "Tap to collect");
    auto title = end;
    while (title != texts.begin() && !(--title)->ends_with("!")) continue;
    seen.push_back(fmt::format("{}", fmt::join(title, end, " ")));
  }

  Driver& game;
  std::vector<std::string> seen;
  bool waiting = false;
};

TEST(Subscriptions, TheWeeklyGiftShowsOnlyWhatWasGrantedAndNotYetShown) {
  Shopper player;
  player.Launch([](Driver& game) {
    RewardScreenWatch watch(game);
    OpenShop(game);
    Order(game, "BuyMonthly");
    game.Tap("ConfirmPurchase");
    // The way back to the game looks at the store's books, and finds the payment before the store's answer.
    game.Run("pause");
    game.Run("resume");
    game.UntilScreen("PurchaseSuccess");
    game.TapWhenReady("Continue");
    // Two more levels give a weekly gift the chance to appear. None may, since the purchase screen
    // has already shown this week's goods.
    driver::Play(game, 2);
    EXPECT_THAT(watch.seen, testing::ElementsAre("Thank You! 1500 x2 x2"));
  });

  // The plan has ended with four weeks unpaid; then it is bought again, and the store tells of it only once back.
  player.options.clock += 31 * kDay;
  player.Launch([](Driver& game) {
    RewardScreenWatch watch(game);
    OpenShop(game);
    Order(game, "BuyMonthly");
    game.Tap("ConfirmPurchase");
    game.Run("service store silent");
    game.UntilScreen("PurchaseFail");
    game.TapWhenReady("Continue");
    game.Run("service store ok");
    // The first plan's end took no-ads away, so owning it again marks the moment the new payment
    // arrived.
    game.Until("the grant", [] { return Owned(NoAds) == 1; });
    driver::Play(game, 2);
    // The four weeks owed come together, 4 * 1500 = 6000 coins and 4 * 2 = 8 of each booster, and
    // the new plan's first week follows on a screen of its own.
    EXPECT_THAT(watch.seen, testing::ElementsAre("Weekly Gift! 6000 x8 x8", "Weekly Gift! 1500 x2 x2"));
  });
}

TEST(Subscriptions, AClockSetBackAndOnAgainPaysNoWeekTwice) {
  Shopper player;
  player.Launch([](Driver& game) {
    OpenShop(game);
    Buy(game, "BuyMonthly");
    ReachMenu(game);
  });
  const int64_t bought = player.options.clock;
  // Going back to day 1 must not make the second week payable again on day 8. Only day 15, the
  // start of the third week, adds another 1500.
  for (const auto& visit : {std::pair{8, 2}, {1, 2}, {8, 2}, {1, 2}, {15, 3}}) {
    SCOPED_TRACE(visit.first);
    player.options.clock = bought + visit.first * kDay;
    player.Launch([&](Driver& game) {
      ReachMenu(game);
      EXPECT_EQ(InventoryHelper::GetInventoryItem(Currency1), kStartCoins + visit.second * kWeeklyCoins);
    });
  }
}

TEST(Subscriptions, AreOfferedAfterAWinOnScheduleToPlayersWhoSeeAds) {
  Shopper player;
  player.options.tunables = {"LimitedTimeOfferEnabled=false"};
  player.Launch([](Driver& game) {
    ReachMenu(game);
    std::vector<int> schedule;
    for (int level = 1; level <= 42; ++level) {
      gameplay::LevelHelper::SetLevelIndex(level);
      if (SubscriptionHelper::ShouldShowSubscriptionFlow()) schedule.push_back(level);
    }
    // Every third level from 11 to 17, then every sixth.
    EXPECT_THAT(schedule, testing::ElementsAre(11, 14, 17, 23, 29, 35, 41));

    // This level is on the schedule, so a refusal below can come only from the missing win or from
    // no-ads being owned.
    gameplay::LevelHelper::SetLevelIndex(23);
    // Runs one flow item and tells whether it opened the screen. The callback must run in either
    // case, or whatever follows in the flow would never start.
    const auto offered = [&](bool afterWin) {
      bool completed = false;
      SubscriptionFlowItem(afterWin).Process([&] { completed = true; });
      const bool open = IsScreenOpen("SubscriptionScreen");
      if (open) game.TapWhenReady("Close");
      EXPECT_TRUE(completed);
      return open;
    };
    EXPECT_FALSE(offered(false));
    EXPECT_TRUE(offered(true));
    InventoryHelper::SetInventoryItem(NoAds, 1);
    EXPECT_FALSE(offered(true));
  });
}

// Each plan's price button comes in where the other plan's arrow was: a double tap on an arrow, quick or slow, turns
// the page and buys nothing, while a tap meant for the price still does.
TEST(Subscriptions, ADoubleTapOnTheClubsArrowBuysNoPlan) {
  Shopper player;
  player.options.tunables = {"LimitedTimeOfferEnabled=false"};
  player.Launch([](Driver& game) {
    ReachMenu(game);
    gameplay::LevelHelper::SetLevelIndex(23);
    SubscriptionFlowItem(true).Process([] {});
    for (float gap : {0.1f, 0.2f, 0.35f, 0.5f}) {
      for (const char* arrow : {"NextPlan", "PreviousPlan"}) {
        SCOPED_TRACE(fmt::format("{} twice, {} s apart", arrow, gap));
        // Each double tap must turn exactly one page, so the two arrows take turns and each gap
        // starts on the first plan again.
        game.UntilButton(arrow);
        // Taken before the first tap, because the second must land on the same spot after the
        // arrow has gone from there.
        const Vec2 point = driver::FindReachableButton(arrow).value().point;
        game.TapAt(point);
        game.Wait(gap);
        game.TapAt(point);
        game.Wait(1);
        EXPECT_FALSE(driver::FindButtonNode("ConfirmPurchase"));
      }
    }
    // The rounds above end on the first plan. One tap on the arrow and one on the price must still
    // reach the store's dialog, so the guard may not swallow real orders.
    game.TapWhenReady("NextPlan");
    game.TapWhenReady("BuyLifetime");
    game.UntilButton("ConfirmPurchase");
  });
}

TEST(Subscriptions, EachPlanIsPaidEachWeekOnceAndItsEndSparesOtherNoAds) {
  Shopper().Launch([](Driver& game) {
    ReachMenu(game);
    using enum IAPItemType;
    SubscriptionHelper::SetPersistedData({0, {{limited_sub, 0}, {limited_sub, 1}, {lifetime_sub, 0}}});
    SubscriptionHelper::ProcessSubscriptionsOnInit({{limited_sub, 20 * kDay}});
    EXPECT_EQ(OwnedCoins(), kStartCoins + 2 * kWeeklyCoins);

    // A second plan bought ten days into the first leaves the first one's ended week to be paid.
    const int64_t now = DateTimeUtils::GetSecondsSinceEpochUTC();
    SubscriptionHelper::SetPersistedData({now - 10 * kDay, {{limited_sub, now - 10 * kDay}}});
    SubscriptionHelper::ProcessSubscriptionPurchase(lifetime_sub, false, {});
    // Measured after the purchase, so the new plan's own payment is left out. Ten days hold one
    // further week, begun on day 7, and that one payment is what the next call must add.
    const int coinsAfterPurchase = OwnedCoins();
    SubscriptionHelper::ProcessSubscriptionsOnInit({{limited_sub, now}, {lifetime_sub, now}});
    EXPECT_EQ(OwnedCoins(), coinsAfterPurchase + kWeeklyCoins);

    InventoryHelper::SetInventoryItem(NoAds, 1);
    SubscriptionHelper::RemoveSubscription(limited_sub);
    EXPECT_EQ(Owned(NoAds), 1) << "the lifetime plan remains";
    // Marks the no-ads offer as bought before the last plan goes, so there is still a reason to
    // keep no-ads.
    SpecialOfferHelper::SetSpecialOfferStep(0);
    SubscriptionHelper::RemoveSubscription(lifetime_sub);
    EXPECT_EQ(Owned(NoAds), 1) << "the no-ads offer remains";

    // Another catalogue may sell no-ads in a bundle too.
    IAPData catalogue = Resources::Load<IAPData>(IAPHelper::IAPDataFileName()).value();
    std::ranges::find(catalogue.Items, starter_pack, &IAPDataItem::EnumValue)->Rewards.push_back({NoAds, 1});
    Resources::Override(IAPHelper::IAPDataFileName(), ToJson(catalogue));
    // The helper keeps the catalogue it has read, so without this the override would go unnoticed.
    IAPHelper::ResetDataCache();
    // Clears every step, including the one set above, so that the bundle is the one thing left
    // that could keep no-ads.
    SpecialOfferHelper::SetSpecialOfferSteps(std::vector<bool>(SpecialOfferHelper::STEP_COUNT));
    // The case without a purchase comes first, because the record added in the second round stays
    // in the history.
    for (bool bundleBought : {false, true}) {
      const std::string bundle = IAPHelper::FindItem(starter_pack)->GetNameWithPrefix();
      if (bundleBought) LTVTracker::RecordIAP({.Product = {bundle, "0.99", "USD"}});
      InventoryHelper::SetInventoryItem(NoAds, 1);
      SubscriptionHelper::SetPersistedData({now, {{limited_sub, now}}});
      SubscriptionHelper::RemoveSubscription(limited_sub);
      EXPECT_EQ(Owned(NoAds), bundleBought ? 1 : 0);
    }
  });
}

}  // namespace
}  // namespace belay::test
