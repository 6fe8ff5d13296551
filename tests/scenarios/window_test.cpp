#include "driver/board.h"
#include "support/level_scenario.h"

namespace belay::test {
namespace {

struct Window {
  Vec2 size;
  // Where the game's column lies across the window, in pixels.
  float left;
  float right;
};

// Portrait windows fill up; wider ones box a 3:4 column in their middle.
constexpr Window kWindows[] = {
    {{540, 1170}, 0, 540}, {{1280, 800}, 340, 940}, {{1920, 1080}, 555, 1365}, {{1000, 1000}, 125, 875}};

bool InColumn(const Window& window, Vec2 point) {
  return point.x > window.left && point.x < window.right && point.y > 0 && point.y < window.size.y;
}

TEST(WindowScenario, EveryShapeOfWindowKeepsTheBoardAndButtonsInTheColumnAndTapsLandWhereDrawn) {
  for (const Window& window : kWindows) {
    SCOPED_TRACE(fmt::format("{}x{}", window.size.x, window.size.y));
    LevelScenario scenario(9);
    scenario.options.size = window.size;
    scenario.LaunchIntoLevel([&](Driver& game) {
      const std::vector<driver::SeenButton> buttons = driver::ReachableButtons();
      ASSERT_THAT(buttons, testing::Contains(testing::Field(&driver::SeenButton::name, "RopeCutter")));
      for (const driver::SeenButton& button : buttons) EXPECT_TRUE(InColumn(window, button.point)) << button.name;
      for (const auto& [name, point] : driver::BoardPlaces()) EXPECT_TRUE(InColumn(window, point)) << name;

      const Vec2 settings = driver::FindReachableButton("Settings")->point;
      if (window.left > 0) {
        game.TapAt({window.left / 2, settings.y});
        game.TapAt({(window.size.x + window.right) / 2, settings.y});
        game.Wait(0.5f);
        EXPECT_THAT(driver::OpenScreenNames(), testing::IsEmpty()) << "a tap in the margin lands nowhere";
      }
      game.TapAt(settings);
      game.UntilScreen("SettingsScreen");
      game.TapWhenReady("Close");
      game.Until("the board", [] { return driver::OpenScreenNames().empty(); });
      // Where a closed screen stood takes no press for a double tap's gap.
      game.Wait(0.5f);
      game.Run("solve");
      EXPECT_EQ(driver::RopesLeft(), 0);
    });
  }
}

}  // namespace
}  // namespace belay::test
