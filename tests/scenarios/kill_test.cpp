#include <csignal>

#include "economy/purchases/iap_helper.h"
#include "economy/shop/shop_helper.h"
#include "economy/shopping.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "gameplay/progress/level_helper.h"
#include "support/journal.h"

namespace belay::test {
namespace {

using gameplay::LevelHelper;

constexpr int kKillsPerStart = 50, kPurchases = 2, kWins = 3;

int Purchases() { return economy::IAPHelper::GetPurchaseCountForItem(economy::IAPItemType::coin_1); }

int Charges() { return static_cast<int>(ReceivedCalls(sdk::Service::store, "charged").size()); }

std::string Belongings() {
  using enum InventoryItemType;
  std::string list;
  for (const auto kind : {Currency1, Booster1, Booster2, SkipAdTicket})
    list += fmt::format("{} {}, ", Owned(kind), kind);
  return list;
}

// Does whatever is left of it, as a player would after a crash.
void RunErrand(Driver& game, int firstLevel) {
  const auto hasFreeChest = [] {
    return !PersistenceManager::Get(economy::ShopHelper::PersistedTypes::ShopFreeOpenClaimed);
  };
  ReachMenu(game);
  if (Purchases() < kPurchases || hasFreeChest()) {
    OpenShop(game);
    for (int bought = Purchases(); bought < kPurchases; ++bought) Buy(game, "Coin1/Buy");
    game.ScrollTo("OpenFree");
    game.TapWhenReady("OpenFree");
  }
  driver::Play(game, firstLevel + kWins - LevelHelper::GetLevelIndex());
  driver::EnterLevel(game);
  EXPECT_LE(Charges(), Purchases());
}

// The kernel delivers it wherever the process then is, which may be in the middle of a write.
void KillAfter(int microseconds) {
  sigevent signal{};
  signal.sigev_notify = SIGEV_SIGNAL;
  signal.sigev_signo = SIGKILL;
  timer_t timer{};
  const itimerspec delay{{}, {0, microseconds * 1000L}};
  ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &signal, &timer), 0);
  timer_settime(timer, 0, &delay, nullptr);
}

// Burns down at any moment, but mostly just as something is paid for, won or granted.
void LightFuse(Random random) {
  const auto stakes = [] {
    return fmt::format("{}{} {}", Belongings(), LevelHelper::GetLevelIndex(),
                       IsScreenOpen("ShopScreen") ? Charges() : 0);
  };
  const int length = random.Range(1, 5000);
  Application::OnSettled.Subscribe(kForever, [=, frames = length, last = stakes()]() mutable {
    if (std::exchange(last, stakes()) != last && random.Chance(0.7f)) frames = std::min(frames, random.Range(1, 4));
    if (--frames != 0) return;
    ASSERT_THAT(Log::Errors(), testing::IsEmpty());
    KillAfter(random.Range(1, 400));
  });
}

// Counts the kills, and returns what the player owns in the end.
std::string Outcome(int firstLevel, Random* fuses, int& kills) {
  Shopper player(firstLevel);
  // A kill within a level costs a life, by design.
  player.options.preferences.push_back("inventory_Life=1000");
  player.Launch(ReachMenu);

  const std::filesystem::path note = player.options.dataFolder / "outcome";
  for (;; ++kills, ++player.options.seed, player.options.clock += 60) {
    const Random fuse(fuses ? fuses->Next() : 0);
    const bool wasKilled = RunUntilKilled([&] {
      Driver game(player.options);
      if (fuses) LightFuse(fuse);
      RunErrand(game, firstLevel);
      WriteFile(note, Belongings());
    });
    if (!wasKilled) return ReadFile(note).value_or("");
  }
}

class KillScenario : public testing::TestWithParam<int> {};

TEST_P(KillScenario, APlayerEndsUpWithWhatTheyWouldHaveHadUndisturbed) {
  int kills = 0;
  const std::string undisturbed = Outcome(GetParam(), nullptr, kills);
  Random fuses(GetParam());
  while (kills < kKillsPerStart && !HasFailure()) EXPECT_EQ(Outcome(GetParam(), &fuses, kills), undisturbed);
}

INSTANTIATE_TEST_SUITE_P(FromLevel, KillScenario, testing::Values(20, 24, 29, 38));

}  // namespace
}  // namespace belay::test
