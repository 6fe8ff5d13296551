#pragma once

#include "gameplay/board/rope_element.h"

namespace belay::gameplay {

inline constexpr const char* kRopeSolverTag = "RopeSolver";
// Where cell (0, 0) stands, and what the slots go under.
inline constexpr const char* kGridStartTag = "GridStartTransform";
inline constexpr const char* kGridContainerTag = "GridContainer";

struct BuiltLevel {
  std::vector<Handle<Movable>> movables;
  std::vector<Handle<RopeElement>> ropeElements;
  // Through the centres of the outermost slots.
  Rect levelBounds;
  std::vector<Handle<ClimberSlot>> slots;
  Handle<Node> environment;
};

// Builds the board of a level, which must be free of faults, in a scene that AddBoard has prepared.
class LevelGeneratorV2 {
 public:
  explicit LevelGeneratorV2(const LevelDataV2& levelData);

  BuiltLevel GenerateLevel();

  // The steps that the editor also takes on their own. Slots come column by column.
  const std::vector<Handle<ClimberSlot>>& GenerateGrid();
  static RopeElement& CreateRope(int lengthId);
  static Node& GenerateEnvironment(int index, Vec3 position);

 private:
  RopeElement& GenerateRope(const RopeElementData& data, int id);
  Rect GetLevelBounds() const;
  ClimberSlot& SlotAt(CellPair cell) const { return *_grid[cell.Item1 * _levelData.height + cell.Item2]; }

  const LevelDataV2& _levelData;
  Vec2 _origin;
  std::vector<Handle<ClimberSlot>> _grid;
};

// Centres the camera on the board and zooms out until it fits.
struct CameraSizeAdjuster {
  float cameraYOffset = 1.3f;
  float cameraSizeSafetyOffset = 7;
  static constexpr float minCameraSize = 30;

  void AdjustCameraSize(const Rect& levelBounds) const;
  static Vec3 GetPosition(const Rect& levelBounds) { return {levelBounds.Center(), -30}; }
};

}  // namespace belay::gameplay
