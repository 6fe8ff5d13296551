/*
 * Builds levels in the level editor by key presses and rope drags, then checks the level files,
 * the status line and the board. The level files lie inside the scenario's own data folder. All
 * tests but one begin with BuildCross, which leaves two crossed ropes on the board and saved as
 * level 1. Ropes are addressed by their ends: rope i has ends 2i and 2i + 1, the climber first,
 * then the flag.
 */
#include "driver/board.h"
#include "engine/core/files.h"
#include "gameplay/editor/level_editor_v2.h"
#include "support/scenario.h"

namespace belay::test {
namespace {

using namespace gameplay;
using testing::HasSubstr;

class EditorScenario : public testing::Test, public Scenario {
 protected:
  EditorScenario() { options.editorFolder = options.dataFolder / "levels"; }

  static LevelEditorV2& Editor() { return *LevelEditorV2::instance; }
  std::filesystem::path File(int level) const { return options.editorFolder / fmt::format("level{}.txt", level); }
  LevelDataV2 Saved(int level) const { return ReadLevel(ReadFile(File(level)).value(), "saved").value(); }

  // Each character is one key, and a frame passes after each so that the keys take effect one by
  // one and in order.
  static void Press(Driver& game, std::string_view keys) {
    for (const char key : keys) {
      game.Key(key == ' ' ? "Space" : std::string(1, key));
      game.Step();
    }
  }

  static void Drop(Driver& game, int end, CellPair cell) {
    driver::CarryEnd(game, end, cell);
    game.Up();
    driver::WaitForRopes(game);
  }

  // Level 1: a long rope over a middling one.
  static void BuildCross(Driver& game) {
    Press(game, "TN");
    Drop(game, 0, {0, 0});
    Drop(game, 1, {3, 3});
    Press(game, "B");
    // Ends 2 and 3 belong to the second rope: its flag goes to {3, 0} and its climber to {0, 3}.
    Drop(game, 3, {3, 0});
    Drop(game, 2, {0, 3});
    Press(game, " ");
  }
};

TEST_F(EditorScenario, WhatIsBuiltIsSavedAndLoadsAgain) {
  Launch([&](Driver& game) {
    game.Step();
    BuildCross(game);
    const std::string text = ReadFile(File(1)).value();
    // The first newline is the last character, so the file is a single line.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    LevelDataV2 level = Saved(1);
    // The full grid, 5 wide by 7 high. Y later leaves only the four cells that hold ends.
    ASSERT_EQ(level.validCells.size(), 35u);
    EXPECT_TRUE(std::ranges::is_sorted(level.validCells));
    EXPECT_FALSE(level.environmentPd);
    ASSERT_EQ(level.ropeElementsDatas.size(), 2u);
    EXPECT_EQ(level.ropeElementsDatas[1].ClimberCell(), (CellPair{0, 3}));
    EXPECT_EQ(level.ropeElementsDatas[1].FlagCell(), (CellPair{3, 0}));
    EXPECT_EQ(level.ropeElementsDatas[1].particlePositionsData.size(), 18u);

    // Saved again before the ropes wake, they are the very same. The size of the next grid is not this one's.
    Press(game, "L");
    Editor().gridWidth = 9;
    Press(game, "Y ");
    EXPECT_EQ(ToJson(Saved(1).ropeElementsDatas), ToJson(level.ropeElementsDatas));
    level = Saved(1);
    EXPECT_EQ(level.width, 5);
    EXPECT_EQ(level.validCells, (std::vector<CellPair>{{0, 0}, {0, 3}, {3, 0}, {3, 3}}));
    EXPECT_TRUE(level.environmentPd);

    // Restored cells, and the one that a flag has left, take ends again; a free rope stays on the board.
    Press(game, "R");
    game.Step(10);
    Press(game, "Y");
    Drop(game, 1, {1, 0});
    Drop(game, 3, {3, 3});
    game.Wait(2);
    EXPECT_EQ(driver::CellOfEnd(1), (CellPair{1, 0}));
    EXPECT_EQ(driver::CellOfEnd(3), (CellPair{3, 3}));
  });
}

TEST_F(EditorScenario, ANewRopeTakesAColourThatNoOtherHas) {
  Launch([&](Driver& game) {
    game.Step();
    BuildCross(game);
    Editor().ropeElements[0]->materialType = MaterialType::Green;
    Press(game, "NB");
    EXPECT_EQ(Editor().ropeElements[2]->materialType, MaterialType::Red);
    EXPECT_EQ(Editor().ropeElements[3]->materialType, MaterialType::Yellow);
  });
}

TEST_F(EditorScenario, AnUnfinishedBoardIsNotSaved) {
  Launch([&](Driver& game) {
    game.Step();
    BuildCross(game);
    const auto before = ReadFile(File(1));
    const auto expectRefusal = [&](const char* reason) {
      Press(game, " ");
      EXPECT_THAT(Editor().status.text, HasSubstr(reason));
      EXPECT_EQ(ReadFile(File(1)), before);
    };
    Press(game, "T");
    expectRefusal("no ropes");

    Press(game, "N");
    Drop(game, 0, {0, 0});
    expectRefusal("in no slot");

    // Y takes away the cells that hold no end, {2, 0} among them.
    Press(game, "Y");
    Drop(game, 1, {2, 0});
    expectRefusal("removed cell");
  });
}

TEST_F(EditorScenario, AnEndWithNowhereToGoReturnsToWhereItLay) {
  Launch([&](Driver& game) {
    game.Step();
    // The only slot goes to end 0, which leaves none for end 1 of the same rope.
    Editor().gridWidth = Editor().gridHeight = 1;
    Press(game, "TV");
    Drop(game, 0, {0, 0});
    const Vec2 before = driver::EndPoint(1);
    Drop(game, 1, {0, 0});
    EXPECT_THAT(Editor().status.text, HasSubstr("no free slot"));
    EXPECT_EQ(driver::EndPoint(1), before);
    EXPECT_FALSE(Editor().ropeElements[0]->flagMovable->climberSlot);
  });
}

TEST_F(EditorScenario, ABadFileLeavesTheBoardAsItWas) {
  allowErrors = true;
  Launch([&](Driver& game) {
    game.Step();
    BuildCross(game);
    LevelDataV2 level = Saved(1);
    level.levelTime = 0;
    WriteFile(File(5), ToJson(level));
    level.width = 2;
    WriteFile(File(4), ToJson(level));
    WriteFile(File(3), "{\"ropeElem");

    const auto ropes = Editor().ropeElements;
    // Each K goes one level up from 1, even after a failed load: 2 has no file, 3 holds broken
    // JSON, and 4 claims a width of 2 though a rope ends at {3, 3}. The K after the loop reaches
    // 5.
    for (const char* reason : {"there is no", "not a level file", "missing cell"}) {
      Press(game, "K");
      EXPECT_THAT(Editor().status.text, HasSubstr(reason));
      EXPECT_TRUE(ropes[0] && ropes[1] && Editor().ropeElements == ropes);
    }
    Press(game, "K");
    // The old ropes are destroyed once a level does load, so the handles kept in the copy turn
    // false.
    EXPECT_FALSE(ropes[0]);
    EXPECT_EQ(Editor().ropeElements.at(1)->GetNode().name, "RopeElement_62");
    // Level 5 was written with a time of 0, for which the editor takes 75.
    EXPECT_EQ(Editor().levelTime, 75);
  });
}

}  // namespace
}  // namespace belay::test
