/*
 * Finds rope ends and slots in the live scene, reports them in driver pixels, and moves ends by
 * feeding the game pointer events. Lookups search the scene tree by id or cell on each call, and
 * world positions pass through ToPixels before they leave. Solve waits for a level, reads its
 * recorded moves and gives them to PlayMove, which carries an end with Carry, lets go, and waits
 * for the ropes before the next move. Carry itself does not release, which is why CarryEnd can
 * leave an end hanging over a cell.
 */
#include "driver/board.h"

#include "driver/play.h"
#include "driver/sight.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/board/rope_element.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/progress/level_content_helper.h"

namespace belay::driver {
namespace {

using namespace gameplay;

// Lengths are in world units.
struct Stroke {
  int frames = 14;
  // Sideways, as a share of the way.
  float bow = 0;
  // Where the finger takes hold, measured from the end's own position; it does not change where
  // the end lands.
  Vec2 grip{0};
  // Shifts the landing away from the slot's position.
  Vec2 miss{0};
  int framesBeforeRelease = 5;
};

Vec2 ToPixels(Vec2 world) { return ToDriverPoint(Camera::Main().WorldToScreen().Point(world)); }

CellPair CellOf(const ClimberSlot& slot) { return {slot.xCoord, slot.yCoord}; }

// An end that takes no input counts as absent, so callers see it as gone while its node is still
// in the scene.
Movable* FindEnd(int id) {
  for (Movable* end : Scenes::Root().GetAllInChildren<Movable>()) {
    if (end->movableId == id && end->isInputAllowed) return end;
  }
  return nullptr;
}

Movable& End(int id) {
  if (!FindEnd(id)) throw DriverError(fmt::format("there is no rope end {}", id));
  return *FindEnd(id);
}

ClimberSlot& Slot(CellPair cell) {
  for (ClimberSlot* slot : Scenes::Root().GetAllInChildren<ClimberSlot>()) {
    if (CellOf(*slot) == cell) return *slot;
  }
  throw DriverError(fmt::format("there is no slot {},{}", cell.Item1, cell.Item2));
}

Parameters Place(CellPair cell, Vec2 point) {
  return {{"cell", std::vector{cell.Item1, cell.Item2}}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}};
}

// The end is held above the finger, and a player aims the end.
void Carry(Driver& game, int id, CellPair to, const Stroke& stroke) {
  const Vec2 from = End(id).GetNode().GlobalPosition() + stroke.grip;
  // The grip cancels out of the way, being in both start and goal, while the miss stays in.
  const Vec2 way = Slot(to).GetNode().GlobalPosition() - Vec2(kPickupOffset) + stroke.grip + stroke.miss - from;
  game.Down(ToPixels(from));
  for (int frame = 1; frame <= stroke.frames; ++frame) {
    // At the last frame t is 1 and the sine is 0, so the bow is gone by the landing. Halfway, at
    // frame 7 of 14, a way of (4, 0) with a bow of 0.1 puts the finger 0.4 units to the side.
    const float t = Evaluate(Ease::InOutSine, static_cast<float>(frame) / static_cast<float>(stroke.frames));
    game.Move(ToPixels(from + way * t + Vec2(-way.y, way.x) * stroke.bow * std::sin(t * kPi)));
  }
  game.Step(stroke.framesBeforeRelease);
}

Stroke UnevenStroke(Random& random) {
  const auto scatter = [&](float radius) {
    const Vec2 heading = Heading(random.Range(0.0f, 360.0f));
    return heading * random.Range(0.0f, radius);
  };
  // Braces evaluate from left to right, so a seed gives the same stroke each time; as function
  // arguments the draws could come in another order.
  return {random.Range(6, 45), random.Range(-0.15f, 0.15f), scatter(1.2f), scatter(1.3f), random.Range(2, 15)};
}

}  // namespace

// Each move is written "end>column,row".
std::vector<RecordedMove> RecordedSolution(const std::string& levelKey) {
  using Solutions = std::map<std::string, std::string>;
  // Read once and kept. A missing file counts as an empty set, so that the lookup below throws the
  // usual error.
  static const auto solutions = FromJson<Solutions>(ReadFile(Resources::Folder() / "solutions.json").value_or("{}"));
  if (!solutions.contains(levelKey)) throw DriverError("no solution is recorded for " + levelKey);
  std::vector<RecordedMove> moves;
  for (std::string_view text : Split(solutions.at(levelKey), ' ')) {
    RecordedMove& move = moves.emplace_back();
    // 3>2,4 is end 3 to column 2, row 4.
    std::sscanf(std::string(text).c_str(), "%d>%d,%d", &move.end, &move.to.Item1, &move.to.Item2);
  }
  return moves;
}

Vec2 EndPoint(int movableId) { return ToPixels(End(movableId).GetNode().GlobalPosition()); }

Vec2 SlotPoint(CellPair cell) { return ToPixels(Slot(cell).GetNode().GlobalPosition()); }

std::optional<CellPair> CellOfEnd(int movableId) {
  return FindEnd(movableId) ? std::optional(CellOf(*End(movableId).climberSlot)) : std::nullopt;
}

int RopesLeft() { return RopeCenter::instance ? static_cast<int>(RopeCenter::instance->Ropes().size()) : 0; }

std::optional<Vec2> RopePoint() {
  if (!RopeCenter::instance) return std::nullopt;
  for (const RopeV2* rope : RopeCenter::instance->Ropes()) {
    const RopeShape shape = rope->Shape();
    if (!rope->isLeaving && !shape.empty()) return ToPixels(Vec2(shape[shape.size() / 2]));
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, Vec2>> BoardPlaces() {
  std::vector<std::pair<std::string, Vec2>> places;
  if (!GameController::instance()) return places;
  for (const Movable* end : Scenes::Root().GetAllInChildren<Movable>()) {
    if (end->IsActiveAndEnabled()) {
      places.emplace_back(fmt::format("end {}", end->movableId), ToPixels(end->GetNode().GlobalPosition()));
    }
  }
  for (const ClimberSlot* slot : Scenes::Root().GetAllInChildren<ClimberSlot>()) {
    if (slot->IsActiveAndEnabled()) {
      places.emplace_back(fmt::format("slot {},{}", slot->xCoord, slot->yCoord), SlotPoint(CellOf(*slot)));
    }
  }
  return places;
}

void DescribeBoard(Parameters& answer) {
  if (!GameController::instance()) return;
  Value::List ends;
  for (const Movable* end : Scenes::Root().GetAllInChildren<Movable>()) {
    Parameters entry{{"id", end->movableId}};
    entry.SetAll(Place(CellOf(*end->climberSlot), ToPixels(end->GetNode().GlobalPosition())));
    entry.Set("draggable", end->CanBePickedUp() && !end->tutorialOverride);
    ends.push_back(entry);
  }
  Value::List slots;
  for (const ClimberSlot* slot : Scenes::Root().GetAllInChildren<ClimberSlot>()) {
    // Only empty slots are listed; a taken one shows through the cell of its end.
    if (slot->IsActiveAndEnabled() && !slot->movable) slots.push_back(Place(CellOf(*slot), SlotPoint(CellOf(*slot))));
  }
  answer.SetAll({{"ropes", RopesLeft()},
                 {"time_left", GameController::instance()->levelTimeRemaining},
                 {"ends", ends},
                 {"slots", slots}});
}

void CarryEnd(Driver& game, int movableId, CellPair to, int frames) { Carry(game, movableId, to, {.frames = frames}); }

void WaitForRopes(Driver& game) {
  // Longer than the untangle check takes to notice a free rope.
  constexpr int kQuietFrames = 12;
  int quietFrames = 0;
  game.Until("the ropes to settle", [&] {
    // RopesLeft is 0 without a rope centre too, so the instance below is there when it is used.
    if (RopesLeft() == 0) return true;
    const RopeSolver& solver = RopeCenter::instance->solver;
    const bool isQuiet = (solver.IsAsleep() || !solver.IsEnabled()) &&
                         std::ranges::none_of(Scenes::Root().GetAllInChildren<Movable>(), [](const Movable* end) {
                           return end->IsDragging() || !end->isInputAllowed;
                         });
    // One restless frame starts the count again; the thirteenth quiet one in a row ends the wait.
    quietFrames = isQuiet ? quietFrames + 1 : 0;
    return quietFrames > kQuietFrames;
  });
}

void PlayMove(Driver& game, const RecordedMove& move, Random* uneven) {
  // A missing end also stops the wait, since End would throw for it.
  game.Until("the tutorial", [&] { return !FindEnd(move.end) || !End(move.end).tutorialOverride; });
  if (uneven) game.Wait(uneven->Range(0.0f, 1.2f));
  // Asked again after the pause, because the end can leave during it, and an end that is gone
  // needs no move.
  if (!FindEnd(move.end)) return;
  Carry(game, move.end, move.to, uneven ? UnevenStroke(*uneven) : Stroke{});
  game.Up();
  WaitForRopes(game);
}

void Solve(Driver& game, std::optional<uint64_t> seed) {
  game.Until("a level to play", IsBoardReady);
  Random random(seed.value_or(0));
  for (const RecordedMove& move : RecordedSolution(LevelContentHelper::LevelDataKey())) {
    // One generator runs through the whole solution, so a seed repeats the pauses and strokes;
    // seed 0 is still uneven, unlike no seed.
    PlayMove(game, move, seed ? &random : nullptr);
  }
  if (RopesLeft() > 0) throw DriverError(fmt::format("the solution left {} ropes; {}", RopesLeft(), DescribeSight()));
}

}  // namespace belay::driver
