#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

constexpr Vec2 kTrigger{30, 965}, kClose{60, 35}, kSearch{350, 35}, kFirstOption{60, 78};

// ImGui takes a frame or two to follow each act.
void Tap(Driver& game, Vec2 point) {
  game.TapAt(point);
  game.Wait(0.5f);
}

void Enter(Driver& game, Vec2 field, std::string_view text) {
  Tap(game, field);
  game.Type(text);
  game.Key("Return");
  game.Wait(0.1f);
}

TEST(DebugPanelScenario, IsOffByDefaultAndJumpsLevelsWhenOn) {
  Scenario scenario;
  scenario.Launch([](Driver& game) {
    game.TapWhenReady("Accept");
    game.UntilScene("Game");
    EXPECT_EQ(Scenes::PersistentRoot().Find("Gui"), nullptr);
  });

  scenario.options.tunables = {"DebugPanelEnabled=true"};
  scenario.Launch([](Driver& game) {
    game.UntilScene("Game");
    Tap(game, kTrigger);
    Enter(game, kSearch, "LevelIndex");
    Enter(game, kFirstOption, "2");
    EXPECT_EQ(Preferences::GetInt("MainLevelIndex"), 2);

    Tap(game, kSearch);
    for (size_t i = 0; i < std::strlen("LevelIndex"); ++i) {
      game.Key("Backspace");
      game.Step(2);
    }
    Enter(game, kSearch, "LoadGame");
    Tap(game, kFirstOption);
    Tap(game, kClose);
    game.UntilScene("Game");
    EXPECT_EQ(SentEvents("scene_load").size(), 2u);
  });
}

}  // namespace
}  // namespace belay::test
