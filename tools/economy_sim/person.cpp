#include "person.h"

#include "competitions/level_race/level_race_helper.h"
#include "driver/board.h"
#include "driver/counters.h"
#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework/inventory/inventory_helper.h"
#include "gameplay/board/movable.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/boosters/booster_data.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/current_level.h"
#include "gameplay/progress/level_helper.h"

namespace belay::economy_sim {
namespace {

using driver::CanTap;
using driver::FindReachableButton;
using driver::IsScreenOpen;
using driver::kFramesPerLook;
using driver::kImpatientSeconds;
using driver::kPatienceSeconds;
using driver::SeenButton;

// Nobody watches more than this in one sitting.
constexpr int kAdsPerSitting = 40;
constexpr int kContinuesPerAttempt = 2;
constexpr int kLifeScreenSeconds = 5;
// Coins enough for two continues: a player holding more buys a booster on a hard level rather than risk it.
constexpr int kCoinsToSpare = 4000;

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

Choice Choose(Person& person, bool isImpatient, bool isOutOfPatience, std::optional<SeenButton>& button) {
  const bool watchesAds = person.habit == Habit::Ads;
  if (const auto close = FindReachableButton("AdSheet/Close")) {
    // A rewarded ad pays only once it has run; a player who does not want it closes it at once.
    if (watchesAds && IsAdRunning()) return Choice::Wait;
    button = close;
    return Choice::Press;
  }
  if ((button = FindReachableButton("StoreSheet/ConfirmPurchase"))) return Choice::Press;
  // An ad or a price that has just come into sight takes presses only after a moment; the choice waits for it.
  if (!isImpatient && driver::IsAnyButtonSettling()) return Choice::Wait;
  if (person.habit == Habit::Buyer && !person.hasBought) {
    const auto buy = FindReachableButton("Buy");
    if (buy && buy->text.find("1.99") != std::string::npos) {
      button = buy;
      return Choice::Press;
    }
  }
  // Nobody pays for more than two continues on one attempt.
  const bool mayContinue = !IsScreenOpen("EndGameOfferScreen") || person.continuesHere < kContinuesPerAttempt;
  if (watchesAds && mayContinue && person.adsThisSitting < kAdsPerSitting &&
      (button = FindReachableButton("WatchAd"))) {
    return Choice::Press;
  }
  // A player who watches no ad spends a skip-ad ticket to join a race.
  if (!watchesAds && InventoryHelper::GetInventoryItem(InventoryItemType::SkipAdTicket) > 0 &&
      IsScreenOpen("LevelRaceIntroScreen") && (button = FindReachableButton("WatchAd"))) {
    return Choice::Press;
  }
  for (const char* spend : {"PlayOn", "Refill"}) {
    if (const auto coins = FindReachableButton(spend); (spend[0] == 'R' || mayContinue) && CanAfford(coins)) {
      button = coins;
      return Choice::Press;
    }
  }
  // Out of lives, a player reads the life screen's countdown a moment and leaves it for later.
  if (isOutOfPatience && IsScreenOpen("LifeScreen") &&
      InventoryHelper::GetInventoryItem(InventoryItemType::Life) == 0 &&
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
  const bool isContinue = (name == "WatchAd" && IsScreenOpen("EndGameOfferScreen")) || name == "PlayOn";
  if (name == "WatchAd" && !pressed.name.starts_with("AdSheet") && person.habit == Habit::Ads) {
    ++person.adsThisSitting;
    ++person.ledger.adsWatched;
  }
  person.hasContinued |= isContinue;
  person.continuesHere += isContinue ? 1 : 0;
  person.hasBought |= name == "Buy" && pressed.text.find("1.99") != std::string::npos;
}

// Presses on as the person would until the condition holds; false when they leave first.
bool PressOn(driver::Driver& game, Person& person, const std::string& what, const std::function<bool()>& condition) {
  std::optional<SeenButton> last;
  bool sawLifeScreen = false;
  int lifeScreenSince = 0;
  for (int frames = 0; !condition(); frames += kFramesPerLook) {
    if (frames > kPatienceSeconds * kFramesPerSecond)
      throw driver::DriverError(fmt::format("stuck on the way to {}; {}", what, driver::DescribeSight()));
    if (IsScreenOpen("LifeScreen") && !std::exchange(sawLifeScreen, true)) {
      ++person.ledger.lifeScreens;
      lifeScreenSince = frames;
    }
    std::optional<SeenButton> seen;
    const bool isOutOfPatience = sawLifeScreen && frames - lifeScreenSince > kLifeScreenSeconds * kFramesPerSecond;
    const Choice choice = Choose(person, frames > kImpatientSeconds * kFramesPerSecond, isOutOfPatience, seen);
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

// How often a player gets stuck and would lose the level without help, by the level's difficulty: the hard levels
// are walls that most players meet more than once.
float StruggleChance() {
  switch (gameplay::CurrentLevelType()) {
    case gameplay::LevelType::Normal: return 0.12f;
    case gameplay::LevelType::Medium: return 0.25f;
    case gameplay::LevelType::Hard: return 0.5f;
    default: return 0.7f;
  }
}

bool IsHard() {
  const gameplay::LevelType type = gameplay::CurrentLevelType();
  return type == gameplay::LevelType::Hard || type == gameplay::LevelType::SuperHard;
}

int Held(gameplay::BoosterType type) {
  const gameplay::BoosterData data = gameplay::BoosterData::Load(type);
  return InventoryHelper::GetInventoryItem(data.InventoryItemType) +
         InventoryHelper::GetInventoryItem(data.TimedInventoryItemType);
}

// Cuts the first rope on the board; false when the cutter could not be had.
bool TryCut(driver::Driver& game) {
  const int cutters = InventoryHelper::GetInventoryItem(InventoryItemType::Booster1);
  game.Tap("RopeCutter");
  game.Wait(0.5f);
  if (gameplay::BoosterController::ActiveBoosterType() != gameplay::BoosterType::RopeCutter) {
    driver::PressOnUntil(game, "the level", driver::IsBoardReady);
    return false;
  }
  if (const std::optional<Vec2> rope = driver::RopePoint()) game.TapAt(*rope);
  driver::WaitForRopes(game);
  if (InventoryHelper::GetInventoryItem(InventoryItemType::Booster1) >= cutters &&
      gameplay::BoosterController::ActiveBoosterType() == gameplay::BoosterType::RopeCutter) {
    game.Tap("Cancel");
    return false;
  }
  return true;
}

// Freezes the clock; false when the freeze could not be had.
bool TryFreeze(driver::Driver& game) {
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

// A stuck player reaches for a booster they hold, saving them for the hard levels or a level already lost; with none
// held, they buy one for coins only on a level that has beaten them before. False when no booster helps.
bool TryBooster(driver::Driver& game, Person& person) {
  if (!IsHard() && person.lossesHere == 0) return false;
  using enum gameplay::BoosterType;
  const bool mayBuy = person.lossesHere > 0 || Coins() >= kCoinsToSpare;
  for (const gameplay::BoosterType type :
       Held(RopeCutter) >= Held(TimeFreeze) ? std::array{RopeCutter, TimeFreeze} : std::array{TimeFreeze, RopeCutter}) {
    const char* button = type == RopeCutter ? "RopeCutter" : "TimeFreeze";
    if (!CanTap(button)) continue;
    if (Held(type) == 0 && (!mayBuy || Coins() < gameplay::BoosterData::Load(type).CurrencyPrice)) continue;
    if (type == RopeCutter ? TryCut(game) : TryFreeze(game)) {
      ++person.ledger.boostersUsed[type == RopeCutter ? 0 : 1];
      return true;
    }
  }
  return false;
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

// Plays the recorded solution as unevenly as a person, or briskly for one who has had a look at the level already;
// false when the time runs out first.
bool TrySolve(driver::Driver& game, Person& person, bool isBrisk = false) {
  const auto won = [start = gameplay::LevelHelper::GetActiveSessionPassedLevelCount()] {
    return gameplay::LevelHelper::GetActiveSessionPassedLevelCount() > start;
  };
  try {
    driver::Solve(game, isBrisk ? std::nullopt : std::optional(person.chance.Next()));
    game.Until("the win", won);
    return true;
  } catch (const driver::DriverError&) {
    if (won()) return true;
    if (!IsLevelOver()) RunOutOfTime(game);
    return false;
  }
}

// One attempt at the level on show, which the person loses now and then; true when it is won.
bool PlayLevel(driver::Driver& game, Person& person) {
  // The same luck on the same level and attempt for all three players, whatever came before.
  Random luck(person.seed * 7919 + gameplay::LevelHelper::GetLevelIndex() * 131 + person.lossesHere);
  const bool isStuck = luck.Chance(StruggleChance());
  person.continuesHere = 0;
  if (isStuck && !TryBooster(game, person)) {
    RunOutOfTime(game);
  } else if (TrySolve(game, person)) {
    ++person.ledger.wins;
    return true;
  }
  // A continue bought or watched brings the level back, to be tried again.
  for (;;) {
    person.hasContinued = false;
    const bool isBack = PressOn(game, person, "the level or the map", [] {
      return driver::IsBoardReady() || driver::IsMenuQuiet() || IsScreenOpen("LifeScreen");
    });
    if (!isBack || !person.hasContinued || !driver::IsBoardReady()) {
      ++person.ledger.losses[static_cast<int>(gameplay::CurrentLevelType())];
      return false;
    }
    ++person.ledger.continues;
    // The time bought back is short, but the player had worked most of the level out.
    if (TrySolve(game, person, true)) {
      ++person.ledger.wins;
      return true;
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

// A player who watches no ad opens the race from the map and joins it with a skip-ad ticket, when they hold one.
void JoinRaceWithTicket(driver::Driver& game, Person& person) {
  if (person.habit == Habit::Ads || InventoryHelper::GetInventoryItem(InventoryItemType::SkipAdTicket) == 0) return;
  PressOn(game, person, "the map", driver::IsMenuQuiet);
  if (competitions::LevelRaceHelper::IsJoined() || !CanTap("LevelRace")) return;
  game.Tap("LevelRace");
  PressOn(game, person, "the map", driver::IsMenuQuiet);
}

void PlaySitting(driver::Driver& game, Person& person, int levels) {
  // Nobody keeps at it for long past what they meant to play.
  constexpr int kSpareAttempts = 6;
  person.adsThisSitting = 0;
  JoinRaceWithTicket(game, person);
  for (int won = 0, attempt = 0; won < levels && attempt < levels + kSpareAttempts; ++attempt) {
    if (!PressOn(game, person, "a level", driver::IsBoardReady)) {
      ++person.ledger.sittingsCutShort;
      return;
    }
    const int level = gameplay::LevelHelper::GetLevelIndex();
    if (PlayLevel(game, person)) {
      ++won;
      person.lossesHere = 0;
    } else {
      person.lossesHere = gameplay::LevelHelper::GetLevelIndex() == level ? person.lossesHere + 1 : 0;
    }
  }
  PressOn(game, person, "the map", driver::IsMenuQuiet);
  if (person.habit == Habit::Buyer && !person.hasBought && CanTap("Shop")) BuyOffer(game, person);
}

}  // namespace belay::economy_sim
