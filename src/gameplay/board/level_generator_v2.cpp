/*
 * Builds a level's board in a fixed order: the slots, then the ropes, then the environment. The
 * ropes depend on the grid, because both ends of a rope are placed in slots looked up by cell in
 * _grid. The collision simulation is stopped before the first slot is made and starts again a
 * moment after the last step. CameraSizeAdjuster works apart from this, setting the main camera's
 * position and size from a level's bounds.
 */
#include "gameplay/board/level_generator_v2.h"

#include "engine/platform/display.h"
#include "engine/render/image.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/collision_helper.h"
#include "gameplay/board/factory.h"

namespace belay::gameplay {
namespace {

constexpr float kSolverStartDelay = 0.1f;

Node& Tagged(std::string_view tag) { return *Handle<Node>(Scenes::FindByTag(tag)); }

}  // namespace

// Only a reference to the level data is kept, so the data must outlive the generator.
LevelGeneratorV2::LevelGeneratorV2(const LevelDataV2& levelData)
    : _levelData(levelData), _origin(Tagged(kGridStartTag).GlobalPosition()) {}

BuiltLevel LevelGeneratorV2::GenerateLevel() {
  CollisionHelper& checker = *CollisionHelper::instance;
  checker.StopSimulation();
  GenerateGrid();

  BuiltLevel level{.levelBounds = GetLevelBounds(), .slots = _grid};
  for (const RopeElementData& data : _levelData.ropeElementsDatas) {
    // Ids go up in twos because SetIds gives the flag end the next number: the third rope gets 4
    // and its flag end 5.
    RopeElement& rope = GenerateRope(data, 2 * static_cast<int>(level.ropeElements.size()));
    level.ropeElements.push_back(rope);
    std::ranges::copy(rope.GetMovables(), std::back_inserter(level.movables));
  }
  level.environment = GenerateEnvironment(_levelData.enviromentIndex,
                                          Extensions::ToVector3(_levelData.environmentPd.value_or(PositionData{})));
  CallAfter(
      checker, kSolverStartDelay, [&checker] { checker.StartSimulation(); }, TimeBase::Real);
  return level;
}

const std::vector<Handle<ClimberSlot>>& LevelGeneratorV2::GenerateGrid() {
  Node& container = Tagged(kGridContainerTag);
  for (int x = 0; x < _levelData.width; ++x) {
    for (int y = 0; y < _levelData.height; ++y) {
      Node& node = Factory::Create(PrefabType::ClimberSlot, container);
      node.SetGlobalPosition(_origin + CellOffset({x, y}));
      ClimberSlot& slot = *_grid.emplace_back(node.Get<ClimberSlot>());
      slot.xCoord = x;
      slot.yCoord = y;
      slot.hole->SetSprite(EnvironmentSprite(_levelData.enviromentIndex, "slot"));
      // A cell that the level leaves out still keeps its place in _grid, switched off, because
      // SlotAt counts on full columns: with a height of 5, cell (2, 3) is at 2 * 5 + 3 = 13.
      if (_levelData.HasCell({x, y})) continue;
      slot.ToggleValid();
      node.SetActive(false);
    }
  }
  return _grid;
}

RopeElement& LevelGeneratorV2::CreateRope(int lengthId) {
  return *Factory::Create(Extensions::LengthIdToRopePrefab(lengthId), Tagged(kRopeSolverTag)).Get<RopeElement>();
}

RopeElement& LevelGeneratorV2::GenerateRope(const RopeElementData& data, int id) {
  RopeElement& rope = CreateRope(data.lengthId);
  rope.GetNode().name += std::to_string(id);
  rope.SetIds(id);
  rope.climberMovable->PlaceIn(SlotAt(data.ClimberCell()));
  rope.flagMovable->PlaceIn(SlotAt(data.FlagCell()));
  rope.materialType = data.materialType;
  rope.UpdateColors();
  if (data.isDoubleClimber) {
    rope.ToggleDoubleClimber();
  } else {
    // The flag end still occupies this slot through PlaceIn, so GetNearestClimberSlot passes over
    // it.
    SlotAt(data.FlagCell()).GetNode().SetActive(false);
  }

  std::vector<Vec3> particles;
  std::ranges::transform(data.particlePositionsData, std::back_inserter(particles), Extensions::ToVector3);
  rope.rope->Lay(particles);
  return rope;
}

Node& LevelGeneratorV2::GenerateEnvironment(int index, Vec3 position) {
  const auto type = static_cast<PrefabType>(static_cast<int>(PrefabType::Environment0) + index);
  Node& environment = Factory::Create(type, Scenes::Root());
  environment.SetGlobalPosition3(position);
  return environment;
}

// Every rope ends on a valid cell, so the valid cells span them all.
Rect LevelGeneratorV2::GetLevelBounds() const {
  // Starts inside out, so that the first valid slot sets both corners; with no valid slot it stays
  // that way.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const auto& slot : _grid) {
    const Vec2 center = slot->GetNode().GlobalPosition();
    if (slot->isValid) bounds = {glm::min(bounds.min, center), glm::max(bounds.max, center)};
  }
  return bounds;
}

void CameraSizeAdjuster::AdjustCameraSize(const Rect& levelBounds) const {
  const Vec2 screen = Display::Size();
  const float sizeForWidth = levelBounds.Size().x * ((screen.y - 2 * Display::SafeArea().min.y) / screen.x) / 2;
  const float sizeForHeight = levelBounds.Size().y / 2;
  Camera::Main().position = GetPosition(levelBounds) + Vec3(0, cameraYOffset, 0);
  // Bounds 30 wide and 40 high, on a 1000 by 2000 screen whose safe area starts at y 100, give 27
  // and 20; the larger plus an offset of 7 makes 34. A small board stops at the minimum of 30.
  Camera::Main().orthographicSize =
      std::max(minCameraSize, cameraSizeSafetyOffset + std::max(sizeForWidth, sizeForHeight));
}

}  // namespace belay::gameplay
