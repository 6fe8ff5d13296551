#include "person.h"

#include "driver/board.h"
#include "driver/counters.h"
#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/inventory/inventory_helper.h"
#include "gameplay/board/movable.h"
#include "gameplay/boosters/booster_data.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy_sim {
namespace {

using driver::CanTap;
using driver::FindReachableButton;
using driver::IsScreenOpen;
using driver::SeenButton;

constexpr int kFramesPerLook = 12;
constexpr int kPatienceSeconds = 300;
// Nobody watches more than this in one sitting.
constexpr int kAdsPerSitting = 40;

// What is free to press, in order of preference; as the driver's own player, who also joins what is free.
constexpr std::string_view kFreeButtons[] = {"Accept", "Claim", "Continue", "Join",
                                             "Play",   "Retry", "Close",    "NoThanks"};

int Coins() { return InventoryHelper::GetInventoryItem(InventoryItemType::Currency1); }

// The coins that a coin button asks for: the last number on its face, after what it gives ("+30 sec 2000").
std::optional<int> PriceOn(const SeenButton& button) {
  const size_t end = button.text.find_last_of("0123456789");
  if (end == std::string::npos) return std::nullopt;
  const size_t start = button.text.find_last_not_of("0123456789,", end);
  std::string digits = button.text.substr(start == std::string::npos ? 0 : start + 1, end - start);
  std::erase(digits, ',');
  return ParseInt(digits);
}

bool CanAfford(const std::optional<SeenButton>& button) {
  if (!button) return false;
  const std::optional<int> price = PriceOn(*button);
  return price && *price <= Coins();
}

bool IsAdRunning() {
  for (const std::string& text : driver::VisibleTexts()) {
    if (text.starts_with("Reward in") || text.starts_with("Ad ends in")) return true;
  }
  return false;
}

enum class Choice { Wait, Press, Leave };

Choice Choose(Person& person, bool isImpatient, std::optional<SeenButton>& button) {
  const bool watchesAds = person.habit == Habit::Ads;
  if (const auto close = FindReachableButton("AdSheet/Close")) {
    // A rewarded ad pays only once it has run; a player who does not want it closes it at once.
    if (watchesAds && IsAdRunning()) return Choice::Wait;
    button = close;
    return Choice::Press;
  }
  if ((button = FindReachableButton("StoreSheet/ConfirmPurchase"))) return Choice::Press;
  if (person.habit == Habit::Buyer && !person.hasBought) {
    const auto buy = FindReachableButton("Buy");
    if (buy && buy->text.find("1.99") != std::string::npos) {
      button = buy;
      return Choice::Press;
    }
  }
  if (watchesAds && person.adsThisSitting < kAdsPerSitting && (button = FindReachableButton("WatchAd"))) {
    return Choice::Press;
  }
  for (const char* spend : {"PlayOn", "Refill"}) {
    if (const auto coins = FindReachableButton(spend); CanAfford(coins)) {
      button = coins;
      return Choice::Press;
    }
  }
  if (IsScreenOpen("LifeScreen") && InventoryHelper::GetInventoryItem(InventoryItemType::Life) == 0 &&
      InventoryHelper::GetInventoryItem(InventoryItemType::UnlimitedLifeTimed) == 0) {
    return Choice::Leave;
  }
  const std::vector<SeenButton> buttons = driver::ReachableButtons();
  for (const std::string_view name : kFreeButtons) {
    const auto topmost = std::find_if(buttons.rbegin(), buttons.rend(), [&](const SeenButton& each) {
      return each.node->name == name && !each.name.starts_with("AdSheet");
    });
    if (topmost != buttons.rend()) {
      button = *topmost;
      return Choice::Press;
    }
  }
  if (isImpatient && buttons.size() == 1) {
    button = buttons.front();
    return Choice::Press;
  }
  if (IsScreenOpen("MultiplierPopUp") && (button = FindReachableButton("WatchAd"))) return Choice::Press;
  return Choice::Wait;
}

// Keeps count of what a press costs or brings back.
void Remember(Person& person, const SeenButton& pressed) {
  const std::string_view name = pressed.node->name;
  if (name == "WatchAd" && !pressed.name.starts_with("AdSheet")) {
    ++person.adsThisSitting;
    ++person.ledger.adsWatched;
    person.hasContinued |= IsScreenOpen("EndGameOfferScreen");
  }
  person.hasContinued |= name == "PlayOn";
  person.hasBought |= name == "Buy" && pressed.text.find("1.99") != std::string::npos;
}

// Presses on as the person would until the condition holds; false when they leave first.
bool PressOn(driver::Driver& game, Person& person, const std::string& what, const std::function<bool()>& condition) {
  std::optional<SeenButton> last;
  bool sawLifeScreen = false;
  for (int frames = 0; !condition(); frames += kFramesPerLook) {
    if (frames > kPatienceSeconds * kFramesPerSecond)
      throw driver::DriverError(fmt::format("stuck on the way to {}; {}", what, driver::DescribeSight()));
    if (IsScreenOpen("LifeScreen") && !std::exchange(sawLifeScreen, true)) ++person.ledger.lifeScreens;
    std::optional<SeenButton> seen;
    const Choice choice = Choose(person, frames > 60 * kFramesPerSecond, seen);
    if (choice == Choice::Leave) return false;
    // A person presses what they have had a moment to see.
    if (choice == Choice::Press && last && seen && last->node == seen->node) {
      Remember(person, *seen);
      game.TapAt(seen->point);
      seen.reset();
    }
    last = seen;
    game.Step(kFramesPerLook);
  }
  return true;
}

bool IsLevelOver() {
  const Handle<gameplay::GameController> level = gameplay::GameController::instance();
  return !level || !level->IsInPlay();
}

// Freezes the clock with a booster, buying one with coins when none is left; false when neither is possible.
bool TryFreeze(driver::Driver& game) {
  if (!CanTap("TimeFreeze")) return false;
  const int held = InventoryHelper::GetInventoryItem(InventoryItemType::Booster2);
  if (held == 0 && Coins() < gameplay::BoosterData::Load(gameplay::BoosterType::TimeFreeze).CurrencyPrice) return false;
  game.Tap("TimeFreeze");
  game.Wait(0.5f);
  if (!CanTap("UseFreeze")) {
    // The shop opened in place of a sale.
    driver::PressOnUntil(game, "the level", driver::IsBoardReady);
    return false;
  }
  game.TapWhenReady("UseFreeze");
  return true;
}

// Picks up a rope end and puts it back, which sets the clock going, then looks on as the time runs out.
void RunOutOfTime(driver::Driver& game) {
  for (gameplay::Movable* end : Scenes::Root().GetAllInChildren<gameplay::Movable>()) {
    if (!end->isInputAllowed) continue;
    game.TapAt(driver::EndPoint(end->movableId));
    break;
  }
  game.Until("the time to run out", IsLevelOver, 400);
}

// Plays the recorded solution as unevenly as a person; false when the time runs out first.
bool TrySolve(driver::Driver& game, Person& person) {
  const int won = gameplay::LevelHelper::GetActiveSessionPassedLevelCount();
  try {
    driver::Solve(game, person.chance.Next());
    game.Until("the win", [won] { return gameplay::LevelHelper::GetActiveSessionPassedLevelCount() > won; });
    return true;
  } catch (const driver::DriverError&) {
    if (!IsLevelOver() || gameplay::LevelHelper::GetActiveSessionPassedLevelCount() > won) throw;
    return false;
  }
}

// One attempt at the level on show, which the person loses now and then.
void PlayLevel(driver::Driver& game, Person& person) {
  if (person.chance.Chance(person.struggleChance) && !TryFreeze(game)) {
    RunOutOfTime(game);
  } else if (TrySolve(game, person)) {
    ++person.ledger.wins;
    return;
  }
  // A continue bought or watched brings the level back, to be tried again.
  for (;;) {
    person.hasContinued = false;
    const bool isBack = PressOn(game, person, "the level or the map", [] {
      return driver::IsBoardReady() || driver::IsMenuQuiet() || IsScreenOpen("LifeScreen");
    });
    if (!isBack || !person.hasContinued || !driver::IsBoardReady()) {
      ++person.ledger.losses;
      return;
    }
    ++person.ledger.continues;
    if (TrySolve(game, person)) {
      ++person.ledger.wins;
      return;
    }
  }
}

// Opens the shop from the map and buys the first $1.99 offer in it, scrolling down the way a thumb would.
void BuyOffer(driver::Driver& game, Person& person) {
  game.TapWhenReady("Shop");
  game.UntilScreen("ShopScreen");
  game.Wait(1);
  const Vec2 middle(270, 700);
  for (int swipe = 0; swipe < 12 && !person.hasBought; ++swipe) {
    for (const SeenButton& each : driver::ReachableButtons()) {
      if (each.node->name != "Buy" || each.text.find("1.99") == std::string::npos) continue;
      game.TapAt(each.point);
      person.hasBought = true;
      break;
    }
    if (person.hasBought) break;
    game.Down(middle);
    for (int step = 1; step <= 10; ++step) game.Move(middle - Vec2(0, 30 * step));
    game.Up();
    game.Wait(1);
  }
  PressOn(game, person, "the map", driver::IsMenuQuiet);
}

}  // namespace

void PlaySitting(driver::Driver& game, Person& person, int levels) {
  person.adsThisSitting = 0;
  for (int level = 0; level < levels; ++level) {
    if (!PressOn(game, person, "a level", driver::IsBoardReady)) {
      ++person.ledger.sittingsCutShort;
      return;
    }
    PlayLevel(game, person);
  }
  PressOn(game, person, "the map", driver::IsMenuQuiet);
  if (person.habit == Habit::Buyer && !person.hasBought && CanTap("Shop")) BuyOffer(game, person);
}

}  // namespace belay::economy_sim
