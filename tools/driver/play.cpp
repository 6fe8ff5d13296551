#include "driver/play.h"

#include "driver/board.h"
#include "driver/sight.h"
#include "framework/input/input_controller_base.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/level_helper.h"

namespace belay::driver {
namespace {

// The buttons that cost nothing, in order of preference: those that move on, then those that leave.
constexpr std::string_view kFreeButtons[] = {"Accept", "Claim", "Continue", "Play", "Retry", "Close", "NoThanks"};

std::optional<SeenButton> ChooseButton(bool isImpatient) {
  // What has just come into sight may be what the player is after: they let it settle before choosing.
  if (!isImpatient && IsAnyButtonSettling()) return std::nullopt;
  const std::vector<SeenButton> buttons = ReachableButtons();
  for (const std::string_view name : kFreeButtons) {
    const auto topmost =
        std::find_if(buttons.rbegin(), buttons.rend(), [&](const SeenButton& each) { return each.node->name == name; });
    if (topmost != buttons.rend()) return *topmost;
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
