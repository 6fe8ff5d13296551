/*
 * Plays the card offer from picking three cards to paying for their bundles, with restarts and
 * kills in between. CardPlayer opens a two-day window at the current clock; OpenOffer, ReachSale
 * and Pay then lead from the menu to the sale and through a purchase, in that order. Picks,
 * purchases and unfinished payments are saved, so tests launch the same player again to see what
 * survived. The last tests ask the offer's helper directly about products, levels and days.
 */
#include <set>

#include "economy/purchases/iap_helper.h"
#include "economy/shopping.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/text/text.h"
#include "framework/notifications/daily_reminder_helper.h"
#include "gameplay/progress/level_helper.h"
#include "live_events/limited_time_offer/limited_time_offer_helper.h"
#include "support/remote.h"

namespace belay::test {
namespace {

using Offer = live_events::LimitedTimeOfferHelper;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 86400;
// Coins expected from each bundle; together they make 29500.
constexpr int kEpicCoins = 8000, kLegendaryCoins = 18000, kRareCoins = 3500;

struct CardPlayer : Shopper {
  explicit CardPlayer(int level = 30) : Shopper(level) { OpenWindow(); }

  // The window is fixed from the clock at the time of the call, so it must be called again after
  // the clock is moved. It replaces the tunables set so far.
  void OpenWindow() {
    // Nothing remote, so that the window below holds.
    ServeRemoteConfig(*this, {});
    options.tunables = {fmt::format("LimitedTimeOfferStartTime={}", options.clock),
                        fmt::format("LimitedTimeOfferEndTime={}", options.clock + 2 * kDay)};
  }
};

// Expects the offer's button to be in the menu; a test that wants it absent checks that after
// ReachMenu instead.
void OpenOffer(Driver& game) {
  ReachMenu(game);
  game.TapWhenReady("LimitedTimeOffer");
  game.Wait(1);
}

void Pick(Driver& game, const std::vector<int>& places) {
  for (int place : places) game.Tap(fmt::format("Card{}", place));
}

// Needs a table without picks, since three cards are the limit. The sale is ready once the button
// for the whole set can be tapped.
void ReachSale(Driver& game) {
  Pick(game, {2, 0, 4});
  game.TapWhenReady("Continue");
  game.UntilButton("BuyAll");
}

// Goes through the store's confirmation and then presses on past whatever covers the offer, so
// that coins and prices can be checked after it returns.
void Pay(Driver& game, const std::string& button) {
  game.TapWhenReady(button);
  game.TapWhenReady("ConfirmPurchase");
  driver::PressOnUntil(game, "the offer again",
                       [] { return IsScreenOpen("LimitedTimeOfferScreen") && CanTap("Close"); });
  game.Wait(0.5f);
}

// What the face-up cards say, by where they lie.
std::map<std::pair<float, float>, std::string> Table() {
  // Positions are rounded so that tiny differences between two openings do not make different
  // keys, and a card's several texts are joined under one key. Inactive nodes under the table are
  // left out.
  std::map<std::pair<float, float>, std::string> table;
  for (Node* card : Node::Top().Find("Table")->Children()) {
    if (!card->IsActive()) continue;
    for (const Text* text : card->GetAllInChildren<Text>()) {
      table[{std::round(card->position.x), std::round(card->position.y)}] += text->PlainText();
    }
  }
  return table;
}

// A track that still plays at volume 0 does not count, so the tests can require exactly one piece
// of music to be heard after a change of screen.
std::vector<std::string> AudibleMusic() {
  std::vector<std::string> clips;
  Node::Top().ForEach([&](Node& node) {
    const auto* source = node.Get<AudioSource>();
    if (source && source->IsPlaying() && source->Volume() > 0 && source->Clip().ends_with("Music")) {
      clips.push_back(source->Clip());
    }
  });
  return clips;
}

// The first launch ends in a kill, so pick 7 must have been saved when it was made. Two more picks
// reach the limit of three. Reopening must show the same texts in the same places, and the picks
// in the order they were made: 7, 0, 4.
TEST(LimitedTimeOffer, PicksSurviveARestartAndTheTableStaysAsItWas) {
  CardPlayer player;
  player.LaunchAndKill([](Driver& game) {
    OpenOffer(game);
    EXPECT_THAT(AudibleMusic(), ElementsAre("LimitedTimeOfferMusic"));
    Pick(game, {7});
    game.Wait(0.5f);
    EXPECT_TRUE(ShowsText("Epic"));
  });
  player.Launch([](Driver& game) {
    OpenOffer(game);
    EXPECT_TRUE(ShowsText("Epic"));
    EXPECT_FALSE(CanTap("Card7"));
    Pick(game, {0, 4});
    EXPECT_FALSE(CanTap("Card1")) << "a fourth pick";
    game.UntilButton("Continue");
    const auto table = Table();
    EXPECT_EQ(std::ssize(table), live_events::kOfferCardCount);
    game.Tap("Close");
    EXPECT_THAT(AudibleMusic(), ElementsAre("MenuMusic"));
    EXPECT_EQ(SentEvents("limited_offer_details").size(), 1u);

    OpenOffer(game);
    EXPECT_EQ(Table(), table);
    EXPECT_THAT(Offer::GetOpenedCardIndices(), ElementsAre(7, 0, 4));
  });
}

// The first attempt is closed at the store and must leave nothing bought. Then one bundle is
// bought alone, and buying the rest adds just the other two: 18000, then 8000 and 3500.
TEST(LimitedTimeOffer, EachBundlePaysOnceAndALaterWindowStartsAfresh) {
  CardPlayer player;
  player.Launch([](Driver& game) {
    OpenOffer(game);
    ReachSale(game);
    EXPECT_TRUE(ShowsText("-30%"));
    const int coins = OwnedCoins();
    game.TapWhenReady("Legendary/Buy");
    game.TapWhenReady("Close");
    game.UntilScreen("PurchaseFail");
    game.TapWhenReady("Continue");
    EXPECT_THAT(Offer::GetBoughtBundleIndices(), IsEmpty());

    Pay(game, "Legendary/Buy");
    EXPECT_EQ(OwnedCoins(), coins + kLegendaryCoins);
    EXPECT_FALSE(CanTap("Legendary/Buy"));
    // The discount on the set follows what is left in it: 30 percent for three cards, 25 once
    // Legendary is gone.
    EXPECT_TRUE(ShowsText("-25%"));
    Pay(game, "BuyAll");
    game.Wait(3);
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1, true),
              coins + kLegendaryCoins + kEpicCoins + kRareCoins);
    EXPECT_TRUE(CanTap("Play")) << "it closes by itself";
    EXPECT_FALSE(CanTap("LimitedTimeOffer"));
  });
  player.Launch([](Driver& game) {
    ReachMenu(game);
    EXPECT_FALSE(CanTap("LimitedTimeOffer"));
  });
  // Seven days on, the old two-day window is over. Opening a new one after moving the clock brings
  // back the full set, as the first discount shows.
  player.options.clock += 7 * kDay;
  player.OpenWindow();
  player.Launch([](Driver& game) {
    OpenOffer(game);
    ReachSale(game);
    EXPECT_TRUE(ShowsText("-30%"));
  });
}

// The kill falls between confirming and the store's answer. The second launch begins with a silent
// store, so the card is still on sale until the answer comes; the third checks that the payment is
// not granted again.
TEST(LimitedTimeOffer, APaymentCutOffByAKillIsGrantedOnceAndTakesItsCardOffSale) {
  // Static, so that the lambdas can use it without capturing it, even where a check binds it to a
  // reference.
  static constexpr int kCoinsBefore = 100;
  CardPlayer player;
  player.LaunchAndKill([](Driver& game) {
    OpenOffer(game);
    ReachSale(game);
    // A known balance makes the outcome exact: 100 before, 8100 after one grant, 16100 if it were
    // granted twice.
    InventoryHelper::SetInventoryItem(InventoryItemType::Currency1, kCoinsBefore);
    game.TapWhenReady("Epic/Buy");
    game.TapWhenReady("ConfirmPurchase");
    EXPECT_EQ(OwnedCoins(), kCoinsBefore) << "the store has not answered yet";
  });
  const auto expectPaidOnce = [] {
    EXPECT_EQ(OwnedCoins(), kCoinsBefore + kEpicCoins);
    EXPECT_FALSE(CanTap("Epic/Buy"));
    EXPECT_TRUE(ShowsText("-15%"));
  };
  player.options.services = {"store=silent"};
  player.Launch([&](Driver& game) {
    OpenOffer(game);
    EXPECT_TRUE(CanTap("Epic/Buy"));
    game.Run("service store ok");
    game.Wait(12);
    expectPaidOnce();
  });
  player.options.services.clear();
  player.Launch([&](Driver& game) {
    OpenOffer(game);
    expectPaidOnce();
  });
}

// Level 27 is one short of the first level with a popup, so a single win brings it up. After two
// purchases one card is left, which has no set to sell, and the menu must still be reachable.
TEST(LimitedTimeOffer, PopsUpAfterAWinAndTheMenuGoesOnAfterAPurchase) {
  CardPlayer(27).Launch([](Driver& game) {
    ReachMenu(game);
    EXPECT_FALSE(CanTap("LimitedTimeOffer"));
    driver::Play(game, 1);
    driver::PressOnUntilScreen(game, "LimitedTimeOfferScreen");
    game.Wait(1);
    ReachSale(game);
    Pay(game, "Rare/Buy");
    Pay(game, "Epic/Buy");
    EXPECT_FALSE(CanTap("BuyAll")) << "for a single card";
    ReachMenu(game);
  });
}

TEST(LimitedTimeOffer, EveryProductGrantsWhatItsCardsShow) {
  CardPlayer().Launch([](Driver& game) {
    ReachMenu(game);
    const std::vector<int> offered = Offer::GetOfferedBundleIndices();
    std::set<economy::IAPItemType> products;
    // Each bit stands for one offered bundle, so 1 to 7 covers every non-empty choice of three; 5,
    // for example, takes the first and the third.
    for (unsigned subset = 1; subset < 1u << offered.size(); ++subset) {
      std::vector<int> indices;
      std::vector<RewardData> shown;
      for (size_t i = 0; i < offered.size(); ++i) {
        if (!(subset >> i & 1)) continue;
        indices.push_back(offered[i]);
        std::ranges::copy(Offer::Rewards().Bundles[offered[i]].Rewards, std::back_inserter(shown));
      }
      const economy::IAPItemType product = Offer::GetIapItemTypeByBundleIndices(indices).value();
      products.insert(product);
      // Rewards are simplified before comparing, because a set's cards are listed one after
      // another while the product has a single list.
      EXPECT_EQ(economy::IAPHelper::GetRewards(product), RewardDataExtensions::Simplify(shown)) << EnumName(product);
    }
    // Seven different products mean that no two choices of cards share one.
    EXPECT_EQ(products.size(), 7u);
  });
}

// Asks for each level and day in turn, so the lists show where the offer stays away as well as
// where it appears: level 30 has no popup, and day 2 no reminder.
TEST(LimitedTimeOffer, KeepsToItsLevelsDaysAndWindow) {
  CardPlayer().Launch([](Driver& game) {
    ReachMenu(game);
    std::vector<int> levels, days;
    for (int level = 1; level <= 42; ++level) {
      gameplay::LevelHelper::SetLevelIndex(level);
      if (Offer::ShouldShowPopupInFlow()) levels.push_back(level);
    }
    EXPECT_THAT(levels, ElementsAre(28, 29, 35, 41));
    for (int day = 0; day < 5; ++day) {
      std::vector<NotificationContent> contents;
      DailyReminderHelper::OnDailyNotificationTriggered.Raise(contents, day, 20);
      if (std::ranges::count(contents, Offer::NotificationData().title, &NotificationContent::Title))
        days.push_back(day);
    }
    EXPECT_THAT(days, ElementsAre(1, 3));
    // The window is two days long, so this brings the clock to its end, where the offer is no
    // longer active.
    game.Run(fmt::format("clock {}", 2 * kDay));
    EXPECT_FALSE(Offer::IsActive());
  });
}

TEST(LimitedTimeOffer, UnusableDataLeavesNoOffer) {
  // The first text does not parse; the second does, but its bundle carries no rewards.
  for (const char* data : {"{", R"({"Bundles": [{"RewardOrder": 2}]})"}) {
    CardPlayer player;
    player.allowErrors = true;
    player.Launch([data](Driver& game) {
      // Replaced before the menu is reached, so the menu decides on the offer with this data.
      Resources::Override("EventData/LimitedTimeOfferRewards1", data);
      ReachMenu(game);
      EXPECT_FALSE(CanTap("LimitedTimeOffer"));
    });
  }
}

}  // namespace
}  // namespace belay::test
