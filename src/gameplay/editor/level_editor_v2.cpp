/*
 * Edits one level on a live board and converts between that board and its JSON file. Key commands
 * and the inspector change slots, ropes and environment; Save captures the board as LevelDataV2,
 * checks it and writes it, while Load reads and checks a file before it rebuilds the board from
 * it. Both end in `status`, which the inspector shows. Much of the code needs a grid with at least
 * one slot, so ClearBoard must be followed by a new grid.
 */
#include "gameplay/editor/level_editor_v2.h"

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/gui_layer.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/collision_helper.h"
#include "gameplay/board/level_generator_v2.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/level_format/extensions.h"
#include "gameplay/progress/level_helper.h"

namespace belay::gameplay {
namespace {

// Keeps the inspector above the grid and a new rope below it in view.
constexpr CameraSizeAdjuster kCameraFit{.cameraYOffset = 4, .cameraSizeSafetyOffset = 14};

// Follows the slots of both ends without a null check, so Save runs FindUnplacedEnd before
// anything is captured.
RopeElementData CaptureRope(const RopeElement& rope) {
  const ClimberSlot& climber = *rope.climberMovable->climberSlot;
  const ClimberSlot& flag = *rope.flagMovable->climberSlot;
  RopeElementData data{climber.xCoord,       climber.yCoord,   flag.xCoord, flag.yCoord, rope.lengthId, {},
                       rope.isDoubleClimber, rope.materialType};
  std::ranges::transform(rope.rope->Shape().first(rope.rope->ropeClass.elementCount),
                         std::back_inserter(data.particlePositionsData), Extensions::ToPositionData);
  return data;
}

// The first colour that no rope on the board has yet, so that a new rope stands apart; gray once all are taken.
MaterialType UnusedColor(const std::vector<Handle<RopeElement>>& ropes) {
  for (const MaterialType color : EnumValues<MaterialType>()) {
    if (std::ranges::find(ropes, color, [](const auto& rope) { return rope->materialType; }) == ropes.end()) {
      return color;
    }
  }
  return MaterialType::Gray;
}

}  // namespace

void LevelEditorV2::OnStart() {
  levelIndex = LevelHelper::GetLevelIndex();
  // Something to work on when there is no such file yet.
  GenerateGrid();
  // If this refuses, the empty grid stays, and GridBounds still has a first and a last slot when
  // OnUpdate fits the camera.
  Load();
}

void LevelEditorV2::OnUpdate() {
  // Comes before the commands, which dereference every rope: one deleted in the inspector leaves a
  // null handle.
  std::erase(ropeElements, nullptr);
  if (!inspector->WantsKeyboard()) RunKeyCommands();
  // A hidden slot comes back once it can take an end: its cell was restored, or its flag has left.
  for (const auto& slot : grid) {
    if (slot->isValid && !slot->movable) slot->GetNode().SetActive(true);
  }
  kCameraFit.AdjustCameraSize(GridBounds());
}

void LevelEditorV2::RunKeyCommands() {
  const auto reload = [this] {
    CollisionHelper::instance->ResetHelper();
    Load();
  };
  // The ids 0, 1 and 2 are the lengths that the Keys tab calls long, medium and short.
  if (Input::WasKeyPressed("N")) AddRope(0);
  if (Input::WasKeyPressed("B")) AddRope(1);
  if (Input::WasKeyPressed("V")) AddRope(2);
  if (Input::WasKeyPressed("T")) GenerateGrid();
  if (Input::WasKeyPressed("Space")) Save();
  if (Input::WasKeyPressed("L")) reload();
  if (Input::WasKeyPressed("K")) {
    // The new number stays even if loading is refused. From level 7 with no level8.txt, the board
    // remains and the next save goes to level8.txt.
    ++levelIndex;
    reload();
  }
  if (Input::WasKeyPressed("R")) Scenes::Load(kEditorScene);
  if (Input::WasKeyPressed("Y")) ToggleValidAllEmptyCells();
}

void LevelEditorV2::GenerateGrid() {
  ClearBoard();
  const LevelDataV2 empty{.height = gridHeight, .width = gridWidth, .enviromentIndex = environmentIndex};
  grid = LevelGeneratorV2(empty).GenerateGrid();
  status = {"An empty grid. Add ropes, and choose an environment."};
}

// Each list is emptied before its nodes are destroyed, so the members never hold slots or ropes
// that are on their way out.
void LevelEditorV2::ClearBoard() {
  for (const auto& slot : std::exchange(grid, {})) slot->GetNode().Destroy();
  if (environment) environment->Destroy();
  for (const auto& rope : std::exchange(ropeElements, {})) rope->GetNode().Destroy();
}

void LevelEditorV2::AddRope(int lengthId) {
  RopeElement& rope = LevelGeneratorV2::CreateRope(lengthId);
  const Vec2 middle = GridBounds().At(kBottom) - Vec2(0, kSlotOffset);
  // The ends lie two thirds of the rest length apart, which leaves the rope slack: a rest length
  // of 6 puts them 4 apart.
  const Vec2 half(rope.rope->ropeClass.restLength / 3, 0);
  rope.climberMovable->GetNode().SetGlobalPosition(middle - half);
  rope.flagMovable->GetNode().SetGlobalPosition(middle + half);
  rope.rope->Lay();
  // Counting on from the last rope avoids a clash after a deletion: with 0, 2 and 4 on the board
  // and 2 deleted, the next id is 6, where twice the number of ropes would give 4 again.
  rope.SetIds(ropeElements.empty() ? 0 : ropeElements.back()->elementId + 2);
  // Chosen before the rope joins the list, or its own initial colour would count as taken.
  rope.materialType = UnusedColor(ropeElements);
  rope.UpdateColors();

  ropeElements.push_back(rope);
  Adopt(rope);
  selectedRope = rope;
  status = {"Drag both ends of the new rope into slots."};
}

// Every rope that comes onto the board, added or loaded, has to pass through here. Without it,
// lifting an end would not select the rope, and a drop with no slot near would go unreported.
void LevelEditorV2::Adopt(RopeElement& rope) {
  for (const auto& end : {rope.climberMovable, rope.flagMovable}) {
    end->onMovableTapped.Subscribe(this, [this](Movable& lifted) { selectedRope = lifted.ropeElement; });
    end->onMovablePutDown.Subscribe(this, [this](Movable& dropped) {
      if (!dropped.HasCandidate()) Refuse("There is no free slot near enough to drop that end into.");
    });
  }
}

// Cells that hold an end keep their state, so no rope is left on a removed cell by this.
void LevelEditorV2::ToggleValidAllEmptyCells() {
  for (const auto& slot : grid) {
    if (!slot->movable) slot->ToggleValid();
  }
}

void LevelEditorV2::ToggleValidAt(Vec2 point) {
  for (const auto& slot : grid) {
    // A point counts as on a cell when it is less than half of kSlotOffset from the slot's
    // position; elsewhere a click changes nothing.
    const bool isHit = glm::distance(point, slot->GetNode().GlobalPosition()) < kSlotOffset / 2;
    if (isHit && !slot->movable) slot->ToggleValid();
  }
}

void LevelEditorV2::UpdateEnvironment() {
  // Read before the old environment is destroyed, so that a change of look keeps the position a
  // loaded level gave it.
  const Vec3 position = environment ? environment->GlobalPosition3() : Vec3(GridBounds().Center(), 0);
  if (environment) environment->Destroy();
  environment = LevelGeneratorV2::GenerateEnvironment(environmentIndex, position);
  for (const auto& slot : grid) slot->hole->SetSprite(EnvironmentSprite(environmentIndex, "slot"));
}

// The checks build on each other: the ends must be in slots before Capture can read them, and the
// captured level must pass FindLevelFault before the file is touched.
void LevelEditorV2::Save() {
  const auto refuse = [this](std::string_view why) {
    Refuse(fmt::format("Level {} was not saved: {}.", levelIndex, why));
  };
  if (const auto fault = FindUnplacedEnd()) return refuse(*fault);
  const LevelDataV2 level = Capture();
  if (const auto fault = FindLevelFault(level)) return refuse(*fault);
  if (!WriteFile(LevelFile(), ToJson(level) + '\n')) return refuse(LevelFile().string() + " cannot be written");
  status = {fmt::format("Saved {}.", LevelFile().filename().string())};
}

// Returns the first fault found, worded to finish Save's sentence: "Level 3 was not saved: an end
// of the Gray rope is in no slot." The null test on the slot has to come first, because the next
// one dereferences it.
std::optional<std::string> LevelEditorV2::FindUnplacedEnd() const {
  for (const auto& rope : ropeElements) {
    for (const auto& end : {rope->climberMovable, rope->flagMovable}) {
      const char* fault = !end->climberSlot            ? "is in no slot"
                          : !end->climberSlot->isValid ? "is on a removed cell"
                          : end->IsDragging()          ? "is still moving"
                                                       : nullptr;
      if (fault) return fmt::format("an end of the {} rope {}", EnumName(rope->materialType), fault);
    }
  }
  return std::nullopt;
}

// The grid runs column by column, so its last slot has the highest coordinates: on a 5 by 7 grid
// they are 4 and 6, and adding 1 to each gives the size.
LevelDataV2 LevelEditorV2::Capture() const {
  // The size as built: the inspector may already hold that of the next grid.
  LevelDataV2 level{.height = grid.back()->yCoord + 1,
                    .width = grid.back()->xCoord + 1,
                    .enviromentIndex = environmentIndex,
                    .levelTime = levelTime};
  for (const auto& rope : ropeElements) level.ropeElementsDatas.push_back(CaptureRope(*rope));
  for (const auto& slot : grid) {
    if (slot->isValid) level.validCells.push_back({slot->xCoord, slot->yCoord});
  }
  if (environment) level.environmentPd = Extensions::ToPositionData(environment->GlobalPosition3());
  return level;
}

void LevelEditorV2::Load() {
  const auto refuse = [this](std::string_view why) {
    Refuse(fmt::format("Level {} was not loaded: {}.", levelIndex, why));
  };
  const std::optional<std::string> text = ReadFile(LevelFile());
  if (!text) return refuse("there is no " + LevelFile().string());
  std::optional<LevelDataV2> level = TryFromJson<LevelDataV2>(*text, LevelFile().string());
  if (!level) return refuse("it is not a level file");
  // With no stored position the level has no environment of its own, so one is drawn at random and
  // may differ from load to load. This comes before the check and the build, which both use the
  // index.
  if (!level->environmentPd) level->enviromentIndex = Random::Game().Range(0, kEnvironmentCount);
  if (const auto fault = FindLevelFault(*level)) return refuse(*fault);

  // The old board goes only now, when the file has been read, parsed and checked and no refusal
  // can follow.
  ClearBoard();
  BuiltLevel built = LevelGeneratorV2(*level).GenerateLevel();
  grid = std::move(built.slots);
  environment = built.environment;
  ropeElements = std::move(built.ropeElements);
  for (const auto& rope : ropeElements) Adopt(*rope);
  // The inspector's size follows the level, so that T then gives an empty grid of the same size.
  gridWidth = level->width;
  gridHeight = level->height;
  environmentIndex = level->enviromentIndex;
  // Zero means that the file sets no time, and the editor keeps the one it has.
  if (level->levelTime != 0) levelTime = level->levelTime;
  status = {fmt::format("Loaded {}.", LevelFile().filename().string())};
}

// Spans the positions of the first and last slots, not the outer edges of their cells. The grid
// must not be empty.
Rect LevelEditorV2::GridBounds() const {
  return {grid.front()->GetNode().GlobalPosition(), grid.back()->GetNode().GlobalPosition()};
}

std::filesystem::path LevelEditorV2::LevelFile() const { return LevelPath / fmt::format("level{}.txt", levelIndex); }

void LevelEditorV2::Refuse(std::string message) {
  // Logged first, because the message is moved into the status next.
  Log::Warning("[editor] {}", message);
  status = {std::move(message), true};
}

}  // namespace belay::gameplay
