/*
 * Drives the debug panel by tapping fixed screen points and typing, where the game's own buttons
 * are tapped by name. Once the panel is open, a search narrows its list to one option, so that
 * kFirstOption is the right point for whichever was asked for. What the option did is then read
 * back from preferences, inventory and events.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/inventory/inventory_helper.h"
#include "support/level_scenario.h"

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

// Leaves that option alone on show.
void Search(Driver& game, std::string_view name) {
  // The field may still hold the last search, so it is emptied first. Twenty presses cover the
  // names used here, the longest being ChallengeLevel with 14 letters.
  constexpr int kLongestName = 20;
  Tap(game, kSearch);
  for (int i = 0; i < kLongestName; ++i) {
    game.Key("Backspace");
    game.Step(2);
  }
  Enter(game, kSearch, name);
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
    Search(game, "LevelIndex");
    Enter(game, kFirstOption, "2");
    EXPECT_EQ(Preferences::GetInt("MainLevelIndex"), 2);

    Search(game, "LoadGame");
    Tap(game, kFirstOption);
    Tap(game, kClose);
    game.UntilScene("Game");
    // Game was the scene before LoadGame too, so UntilScene alone would not prove a reload; the
    // second scene_load does.
    EXPECT_EQ(SentEvents("scene_load").size(), 2u);
  });
}

TEST(DebugPanelScenario, SetsCoinsAndStartsAChallenge) {
  LevelScenario scenario(2);
  scenario.options.tunables.push_back("DebugPanelEnabled=true");
  scenario.LaunchIntoLevel([](Driver& game) {
    const auto set = [&](std::string_view option, std::string_view value) {
      Search(game, option);
      Enter(game, kFirstOption, value);
    };
    const auto press = [&](std::string_view option) {
      Search(game, option);
      Tap(game, kFirstOption);
    };
    Tap(game, kTrigger);
    set("CoinsDebug", "4321");
    EXPECT_EQ(InventoryHelper::GetInventoryItem(InventoryItemType::Currency1), 4321);

    set("ChallengeLevel", "3");
    press("PlayChallenge");
    game.Until("the challenge", [] { return Reported("level_start", "challenge_level_index") == "3"; });
    // Starting challenge 3 stores a 1 under its index, and pressing Space empties the record
    // again.
    EXPECT_EQ(Preferences::GetString("ChallengeAttemptData"), R"({"Data":{"3":1}})");
    game.Key("Space");
    game.Step(2);
    EXPECT_EQ(Preferences::GetString("ChallengeAttemptData"), R"({"Data":{}})");
  });
}

}  // namespace
}  // namespace belay::test
