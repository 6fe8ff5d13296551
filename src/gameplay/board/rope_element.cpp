/*
 * Ties a rope, its two ends and its flag together, and takes them out of play. DestroyRope flies
 * the climber to the flag end, after which Vanish plays the closing effects and destroys the node.
 * The cutter takes a longer path to the same end: RopeCutBoosterUsed withdraws the rope at once,
 * then an axe routine tears it and calls DestroyRope. Both paths go through LeavePlay, whose
 * isLeaving flag keeps later presses and strain checks off the rope.
 */
#include "gameplay/board/rope_element.h"

#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "gameplay/board/board_views.h"
#include "gameplay/board/collision_helper.h"
#include "gameplay/board/rope_center.h"
#include "gameplay/boosters/booster_controller.h"
#include "gameplay/controller/game_controller.h"

namespace belay::gameplay {
namespace {

// World units a second.
constexpr float kDisappearSpeed = 42;
constexpr float kVanishSeconds = 0.3f;

// The axe's part outlasts a short rope, so the axe owns this and not the rope.
Routine SwingAxe(Handle<Node> axe, Handle<RopeElement> rope, Vec3 position) {
  // The times add up: the axe appears at 0.02 seconds, the rope is cut at 0.3 and the axe goes at
  // 0.8.
  co_await Seconds(0.02f, TimeBase::Real);
  axe->SetActive(true);
  co_await Seconds(0.28f, TimeBase::Real);
  // Torn before DestroyRope turns it into a ghost and sets the climber flying.
  rope->CutRope(position);
  rope->DestroyRope();
  CollisionHelper::instance->TriggerCollisionCheck();
  co_await Seconds(0.5f, TimeBase::Real);
  BoosterController::PlayFinished(BoosterType::RopeCutter);
  axe->Destroy();
}

}  // namespace

void RopeElement::SetIds(int id) {
  elementId = climberMovable->movableId = id;
  flagMovable->movableId = id + 1;
}

void RopeElement::UpdateColors() {
  rope->SetColor(materialType);
  flag->SetColor(materialType);
  for (const auto& end : {climberMovable, flagMovable}) end->climber->SetColor(materialType);
}

// The flag and the second climber share one end, and exactly one of them is shown.
void RopeElement::ToggleDoubleClimber() {
  isDoubleClimber = !isDoubleClimber;
  flag->GetNode().SetActive(!isDoubleClimber);
  flagMovable->climber->GetNode().SetActive(isDoubleClimber);
}

std::vector<Handle<Movable>> RopeElement::GetMovables() const {
  if (isDoubleClimber) return {climberMovable, flagMovable};
  return {climberMovable};
}

void RopeElement::DestroyRope() {
  // After a cut this is the second call, which only sets the same values again.
  LeavePlay();
  for (const auto& end : {climberMovable, flagMovable}) end->climber->AnimatorPlay("FlytoDs");
  RopeCenter::instance->solver.MakeGhost(rope->SimRope());
  RopeCenter::instance->solver.SetStretchingScale(rope->SimRope(), 0);
  AudioManager::PlayAudio(AudioType::ClimbCorrect);
  // Just off the wall, so that it passes before the others.
  climberMovable->MoveTo(flagMovable->Position() + Vec3(0, 0, -0.1f), kDisappearSpeed).OnComplete([this] { Vanish(); });
}

void RopeElement::RopeCutBoosterUsed(Vec3 position) {
  // Done before the axe swings, so that for the 0.3 seconds until the cut the rope can be neither
  // picked up nor chosen again by the cutter.
  LeavePlay();
  CollisionHelper::instance->RemoveFromRopeIndexData(*this);
  Node& axe = Scenes::Root().Build("Axe", [&](Node& node) { BuildAxeEffect(node.At(Vec2(position)).Inactive()); });
  StartRoutine(axe, SwingAxe(axe, this, position));
}

void RopeElement::CutRope(Vec3 position) {
  // Only the first elementCount points are searched, so that the index found is that of an
  // element: distances of 3, 1 and 2 tear element 1. On a tie the earlier one wins.
  const RopeShape starts = rope->Shape().first(rope->ropeClass.elementCount);
  const auto nearest = std::ranges::min_element(starts, {}, [&](Vec3 start) { return glm::distance(start, position); });
  RopeCenter::instance->solver.Tear(rope->SimRope(), static_cast<int>(nearest - starts.begin()));
}

void RopeElement::OnStart() { CollisionHelper::instance->RegisterRopeIndexes(*this); }

void RopeElement::LeavePlay() {
  rope->isLeaving = true;
  for (const auto& end : {climberMovable, flagMovable}) end->isInputAllowed = false;
  for (auto* target : GetNode().GetAllInChildren<ClimberClickTarget>()) target->OnRopeUntangled();
}

void RopeElement::PlayOnClimbers(std::string_view state) {
  // Keeps a late request from replacing the flight or vanishing animation.
  if (rope->isLeaving) return;
  for (const auto& end : {climberMovable, flagMovable}) end->climber->AnimatorPlay(state);
}

void RopeElement::Vanish() {
  flagAnimator->Play("FlagDissapear");
  for (const auto& end : {climberMovable, flagMovable}) end->climber->AnimatorPlay("Dissapear");
  PlayClearEffect(flagMovable->GetNode().GlobalPosition(), materialType);
  AudioManager::PlayAudio(AudioType::ClimberDisappear);
  AudioManager::StopAudio(AudioType::ClimbCorrect);
  // The delay leaves the animations 0.3 seconds to show. The controller, where there is one, is
  // told first, while this element still exists.
  CallAfter(
      this, kVanishSeconds,
      [this] {
        if (const auto controller = GameController::instance()) controller->OnRopeElementDestroyed(*this);
        GetNode().Destroy();
      },
      TimeBase::Real);
}

}  // namespace belay::gameplay
