#pragma once

#include <filesystem>

#include "gameplay/board/rope_element.h"

namespace belay::inline engine {
class GuiLayer;
}

namespace belay::gameplay {

// Builds levels by hand on the game's own board. What it refuses leaves board and file as they were.
class LevelEditorV2 : public Component {
 public:
  static inline constinit Handle<LevelEditorV2> instance;

  struct Status {
    std::string text;
    bool isRefusal = false;
  };

  explicit LevelEditorV2(std::filesystem::path levelPath) : LevelPath(std::move(levelPath)) {}

  const std::filesystem::path LevelPath;
  // The size of the next empty grid.
  int gridWidth = 5;
  int gridHeight = 7;
  int levelIndex = 1;
  int environmentIndex = 0;
  float levelTime = 75;
  // Column by column.
  std::vector<Handle<ClimberSlot>> grid;
  Handle<Node> environment;
  std::vector<Handle<RopeElement>> ropeElements;

  // The rope last added or picked up.
  Handle<RopeElement> selectedRope;
  Status status;
  // While one of its fields is typed in, keys are no commands.
  Handle<GuiLayer> inspector;

  // Replaces the whole board with an empty grid, and no environment.
  void GenerateGrid();
  // Lays it under the grid, with its ends in no slot.
  void AddRope(int lengthId);
  void ToggleValidAllEmptyCells();
  // The free cell at that point of the world, if there is one.
  void ToggleValidAt(Vec2 point);
  // Shows `environmentIndex` in place of the present environment, or else behind the middle of the grid.
  void UpdateEnvironment();
  void Save();
  void Load();

 protected:
  void OnAttach() override { instance = this; }
  void OnStart() override;
  void OnUpdate() override;

 private:
  void RunKeyCommands();
  void ClearBoard();
  void Adopt(RopeElement& rope);
  std::optional<std::string> FindUnplacedEnd() const;
  LevelDataV2 Capture() const;
  Rect GridBounds() const;
  std::filesystem::path LevelFile() const;
  void Refuse(std::string message);
};

}  // namespace belay::gameplay
