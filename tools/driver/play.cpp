#include "driver/play.h"

#include <span>

#include "driver/board.h"
#include "driver/sight.h"
#include "framework/input/input_controller_base.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/level_helper.h"

namespace belay::driver {
namespace {

// The buttons that cost nothing, in order of preference: those that move on, then those that leave.
constexpr std::string_view kFreeButtons[] = {"Accept", "Claim", "Continue", "Play", "Retry", "Close", "NoThanks"};
constexpr std::span kLeavingButtons = std::span(kFreeButtons).last(2);

std::optional<SeenButton> ChooseButton(bool isImpatient) {
  const std::vector<SeenButton> buttons = ReachableButtons();
  for (const std::string_view name : kFreeButtons) {
    const auto topmost =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const SeenButton& each) { return each.node->name == name; });
    if (topmost == buttons.rend()) continue;
    // Before leaving, the player lets an ad or a price that has just come into sight settle: it may be what they are
    // after.
    if (std::ranges::count(kLeavingButtons, name) > 0 && !isImpatient && IsAnyButtonSettling()) return std::nullopt;
    return *topmost;
  }
  // A forced tutorial leaves just the button it points at.
  if (isImpatient && buttons.size() == 1) return buttons.front();
  // The automatic x2 offer can be left only after an ad has been tried; that one is closed at once.
  return IsScreenOpen("MultiplierPopUp") ? FindReachableButton("WatchAd") : std::nullopt;
}

}  // namespace

bool IsBoardReady() {
  const Handle<gameplay::GameController> level = gameplay::GameController::instance();
  // The transition goes on taking presses while it lifts, and uncovers the gear last.
  return level && level->IsInPlay() && !IsSceneChanging() && InputControllerBase::Instance->IsInputEnabled() &&
         CanTap("Settings");
}

void PressOnUntil(Driver& game, const std::string& what, const std::function<bool()>& condition) {
  std::optional<SeenButton> last;
  for (int frames = 0; !condition(); frames += kFramesPerLook) {
    if (frames > kPatienceSeconds * kFramesPerSecond)
      throw DriverError(fmt::format("stuck on the way to {}; {}", what, DescribeSight()));
    // A person presses what they have had a moment to see.
    const std::optional<SeenButton> before =
        std::exchange(last, ChooseButton(frames > kImpatientSeconds * kFramesPerSecond));
    if (before && last && before->node == last->node) game.TapAt(std::exchange(last, std::nullopt)->point);
    game.Step(kFramesPerLook);
  }
}

void PressOnUntilScreen(Driver& game, const std::string& screen) {
  PressOnUntil(game, screen, [&] { return IsScreenOpen(screen); });
}

void Play(Driver& game, int levels) {
  for (int i = 0; i < levels; ++i) {
    EnterLevel(game);
    const int won = gameplay::LevelHelper::GetActiveSessionPassedLevelCount();
    Solve(game);
    game.Until("the win", [won] { return gameplay::LevelHelper::GetActiveSessionPassedLevelCount() > won; });
  }
}

}  // namespace belay::driver
