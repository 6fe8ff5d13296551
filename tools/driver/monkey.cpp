/*
 * Plays the game with seeded random acts and gathers the faults they bring out. Monkey hooks the
 * log and then lets Player act; most acts note themselves in the trail of Findings, so that a
 * fault is stored with what came just before it. At intervals and after the last act, FindWayBack
 * heals the services and presses on until a board is ready, which throws if there is no way
 * through. An exception ends the run, while logged errors and a wrong counter let it go on.
 * Whatever was found is thrown at the end as one DriverError.
 */
#include "driver/monkey.h"

#include <deque>
#include <map>

#include "driver/board.h"
#include "driver/counters.h"
#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/display.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/movable.h"
#include "gameplay/controller/game_controller.h"
#include "sdk/services.h"

namespace belay::driver {
namespace {

using gameplay::GameController;

constexpr int kActsBetweenChecks = 250;
constexpr size_t kTrailLength = 14;
constexpr int kHour = 3600, kDay = 24 * kHour;
// In seconds, forwards and backwards. A day stands twice, so it is drawn twice as often as the
// others.
constexpr int kClockMoves[] = {40, 600, 1800, kHour, 5 * kHour, kDay, kDay, 3 * kDay, 8 * kDay, -60, -kHour, -2 * kDay};

// What the game rightly logs about a failing service, or a level left before its first move.
constexpr std::string_view kExcusedErrors[] = {"No internet connection",     "Request error: ",
                                               "The service refused",        "Remote config failed to initialize",
                                               "service is not initialised", "dependencies were not resolved",
                                               "First move time is not set"};

// The first of each distinct fault, with the acts that led to it.
struct Findings {
  std::deque<std::string> trail;
  std::map<std::string, std::string> faults;
  int act = 0;

  void Note(std::string deed) {
    trail.push_back(std::move(deed));
    if (trail.size() > kTrailLength) trail.pop_front();
  }
  // A fault already in the map is left as it is, so a repeated one keeps the trail of its first
  // time.
  void Add(std::string_view fault) {
    faults.emplace(fault, fmt::format("at act {}, after: {}", act, Join({trail.begin(), trail.end()}, "; ")));
  }
};

class Player {
 public:
  Player(Driver& game, Findings& findings, uint64_t seed) : _game(game), _findings(findings), _random(seed) {}

  void Act() {
    struct Choice {
      int weight;
      void (Player::*act)();
    };
    // The weights add up to 100, the bound of the draw below. The walk over them has no end test,
    // so a change to one weight must be balanced by another.
    static constexpr Choice kChoices[] = {
        {48, &Player::TapButton},     {8, &Player::DoubleTap}, {6, &Player::TapAnywhere},
        {6, &Player::Swipe},          {6, &Player::DragEnd},   {12, &Player::Wait},
        {3, &Player::LeaveAndReturn}, {2, &Player::MoveClock}, {2, &Player::UpsetService},
        {2, &Player::HealServices},   {2, &Player::TryToWin},  {3, &Player::LetTimeRunOut}};
    // Left to chance alone, the game would hardly ever move on.
    if (IsBoardReady() && std::exchange(_lastSeen, GameController::instance()) != GameController::instance()) {
      // Reached once for each new controller, because the exchange above remembers it. Half of
      // these boards are played to win and a quarter are left to run out; the last quarter falls
      // through to the ordinary draw.
      if (_random.Chance(0.5f)) return TryToWin();
      if (_random.Chance(0.5f)) return LetTimeRunOut();
    }
    // Weights are taken off until the draw goes below zero: 50 less 48 for TapButton leaves 2, and
    // less 8 for DoubleTap gives -6, so DoubleTap is chosen.
    int draw = _random.Range(0, 100);
    const Choice* choice = kChoices;
    while ((draw -= choice->weight) >= 0) ++choice;
    (this->*choice->act)();
    // Often hasty, to catch screens on their way in and out.
    _game.Step(_random.Range(0, _random.Chance(0.4f) ? 4 : 40));
    if (_random.Chance(0.3f) && IsMenuQuiet()) AuditCounters();
  }

  void FindWayBack() {
    HealServices();
    _findings.Note("looks for a level from " + DescribeSight());
    // The condition has a side effect: each time it is checked with the life screen open, the
    // clock moves on by an hour, so the wait for lives costs no play time.
    PressOnUntil(_game, "a level", [&] {
      if (IsScreenOpen("LifeScreen")) StayAway(kHour);
      return IsBoardReady();
    });
  }

 private:
  Vec2 AnyPoint() { return Display::WindowSize() * Vec2{_random.Value(), _random.Value()}; }

  void Tap(int times) {
    const std::vector<SeenButton> buttons = ReachableButtons();
    if (buttons.empty()) return _game.Wait(0.5f);
    const std::vector<std::string> screens = OpenScreenNames();
    // The topmost screen, or the scene when none is open, is part of the label, so buttons of the
    // same name on different screens are counted apart.
    const auto label = [&](const SeenButton& each) {
      return fmt::format("{}:{}", screens.empty() ? Scenes::CurrentName() : screens.back(), each.name);
    };
    // The less worn of two, which leads into the game's corners.
    const SeenButton& first = _random.Pick(buttons);
    const SeenButton& second = _random.Pick(buttons);
    // A label not seen before counts as 0, and a tie keeps the first pick.
    const SeenButton& button = _tapCounts[label(second)] < _tapCounts[label(first)] ? second : first;
    ++_tapCounts[label(button)];
    _findings.Note(label(button) + (times > 1 ? " twice" : ""));
    // The point was found before the first tap, so the second lands there even if the screen has
    // changed in between.
    for (int tap = 0; tap < times; ++tap) {
      if (tap > 0) _game.Step(_random.Range(0, 14));
      _game.TapAt(button.point);
    }
  }
  void TapButton() { Tap(1); }
  void DoubleTap() { Tap(2); }

  void TapAnywhere() {
    _findings.Note("taps anywhere");
    _game.TapAt(AnyPoint());
  }

  void Drag(Vec2 from, Vec2 to) {
    const int frames = _random.Range(1, 20);
    _game.Down(from);
    for (int frame = 1; frame <= frames; ++frame) {
      // With 4 frames the finger passes 0.25, 0.5 and 0.75 of the way, and the last move lands
      // exactly on the target.
      _game.Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    // One drag in twenty is interrupted while the finger is still down.
    if (_random.Chance(0.05f)) LeaveAndReturn();
    _game.Up();
  }

  void Swipe() {
    _findings.Note("swipes");
    const Vec2 from = AnyPoint();
    Drag(from, AnyPoint());
  }

  void DragEnd() {
    std::vector<gameplay::Movable*> ends = Scenes::Root().GetAllInChildren<gameplay::Movable>();
    // Ends that take no input are dropped; if none is left, a swipe takes the place of the drag.
    std::erase_if(ends, [](const gameplay::Movable* end) { return !end->isInputAllowed; });
    if (ends.empty()) return Swipe();
    _findings.Note("drags an end");
    const Vec2 from = EndPoint(_random.Pick(ends)->movableId);
    Drag(from, AnyPoint());
  }

  void Wait() { _game.Wait(_random.Range(0.2f, 4.0f)); }

  // The clock moves while the game is paused, so on its return the game meets the whole gap at
  // once, as after real time away.
  void StayAway(int seconds) {
    Application::SetPaused(true);
    WallClock::Shift(seconds);
    Application::SetPaused(false);
  }

  void LeaveAndReturn() {
    const int seconds = _random.Chance(0.5f) ? 2 : _random.Pick(kClockMoves);
    _findings.Note(fmt::format("away {} s", seconds));
    StayAway(seconds);
  }

  void MoveClock() {
    const int seconds = _random.Pick(kClockMoves);
    _findings.Note(fmt::format("clock {} s", seconds));
    WallClock::Shift(seconds);
  }

  void UpsetService() {
    const sdk::Service service = _random.Pick(EnumValues<sdk::Service>());
    const auto health = _random.Chance(0.5f) ? sdk::ServiceHealth::fail : sdk::ServiceHealth::silent;
    _findings.Note(fmt::format("{} {}", service, health));
    sdk::SetHealth(service, health);
  }

  void HealServices() {
    for (const sdk::Service service : EnumValues<sdk::Service>()) sdk::SetHealth(service, sdk::ServiceHealth::ok);
  }

  void TryToWin() {
    if (!IsBoardReady()) return TapButton();
    _findings.Note("tries to win");
    // A failed attempt is no finding. The release in the handler lifts a finger that may still be
    // down, before the next act presses again.
    try {
      Solve(_game);
    } catch (const DriverError&) {
      // Earlier acts can have moved the ends or used up the time.
      _game.Up();
    }
  }

  void LetTimeRunOut() {
    if (!IsBoardReady()) return TapButton();
    DragEnd();
    _findings.Note("lets the time run out");
    // The controller is looked up again after the drag, which may have ended the level; without
    // one the wait is 0.
    _game.Wait(GameController::instance() ? GameController::instance()->levelTimeRemaining : 0);
  }

  void AuditCounters() {
    try {
      CheckCounters(_game);
    } catch (const DriverError& error) {
      // Only the first wrong counter is kept, since later messages could differ in their text and
      // would pass for new faults.
      if (!std::exchange(_sawWrongCounter, true)) _findings.Add(error.what());
    }
  }

  Driver& _game;
  Findings& _findings;
  Random _random;
  Handle<GameController> _lastSeen;
  std::map<std::string, int> _tapCounts;
  bool _sawWrongCounter = false;
};

}  // namespace

void Monkey(Driver& game, int acts, uint64_t seed) {
  Findings findings;
  // Swapping in an empty handler yields the current one, which the new handler must already have
  // at hand to pass messages on.
  const Log::Handler usual = Log::SetHandler({});
  Log::SetHandler([&](LogLevel level, std::string_view message) {
    const auto excuses = [&](std::string_view text) { return message.find(text) != std::string_view::npos; };
    if (level == LogLevel::Exception || (level == LogLevel::Error && std::ranges::none_of(kExcusedErrors, excuses))) {
      findings.Add(message);
    }
    usual(level, message);
  });

  try {
    Player player(game, findings, seed);
    while (++findings.act <= acts) {
      player.Act();
      if (findings.act % kActsBetweenChecks == 0 || findings.act == acts) player.FindWayBack();
    }
  } catch (const std::exception& exception) {
    findings.Add(exception.what());
  }
  // The handler refers to local variables, so it must be gone before this function returns or
  // throws.
  Log::SetHandler(usual);

  std::vector<std::string> lines;
  // The map sorts by the fault's text, so the lines do not follow the order of the acts.
  for (const auto& [fault, where] : findings.faults) lines.push_back(fmt::format("{} ({})", fault, where));
  if (!lines.empty()) throw DriverError(Join(lines, "\n"));
}

}  // namespace belay::driver
